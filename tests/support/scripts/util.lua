-- The scripts' side of the Util tests: each case uses LuaFramework.Util as
-- game scripts do and reports through check / eq / near.
local Util = LuaFramework.Util
local Cases = {}

function Cases.numbers()
    eq(Util.Int(2.5), 2, "Int(2.5)")
    eq(Util.Int(3.5), 4, "Int(3.5)")
    eq(Util.Long(12345678901.5), 12345678902, "Long keeps 64-bit values")
    check(not pcall(Util.ULong, -1), "ULong of a negative value fails")
    near(Util.Float(1.005), 1, "Float(1.005)")
    eq(Util.FormatNumberStringWithComma(123456), "123，456", "default separator")
    eq(Util.FormatNumberStringWithComma(1234567, ","), "1,234,567", "grouped")
    eq(Util.FormatNumberStringWithComma(99999, ","), "99999", "five digits stay")
    eq(Util.FormatNumberStringWithComma(-123456, ","), "-123,456", "sign in front")
    local d = Util.SperateIntToNumbers(507, 5)
    eq(table.concat(d, ","), "0,0,5,0,7", "SperateIntToNumbers(507, 5)")
    eq(table.concat(Util.SperateIntToNumbers(123456, 3), ","), "4,5,6", "last digits")
    check(not pcall(Util.SperateIntToNumbers, -1, 2), "negative digits fail")
    eq(Util.Uid("room_12_345"), "345", "Uid")
    eq(Util.Uid("345"), "345", "Uid without _")
    eq(Util.md5("abc"), "900150983cd24fb0d6963f7d28e17f72", "md5")
    local ok, err = pcall(Util.md5file, "/no/such/file")
    check(not ok and tostring(err):find("md5file() fail, error:", 1, true) ~= nil, "md5file failure text")
    eq(Util.GetEnumByString("LoopMoveType", "Vertical"), 1, "enum by name")
    eq(Util.GetEnumByString("NoSuchEnum", "Vertical"), nil, "unknown enum type")
    check(not pcall(Util.GetEnumByString, "LoopMoveType", "vertical"), "member names are exact")
    for _ = 1, 20 do
        local r = Util.Random(1, 2)
        check(r >= 1 and r <= 2, "Random within both ends")
    end
end

function Cases.strings()
    eq(Util.GetStr(7), "1:Gold; 2:Gem", "GetStr")
    eq(Util.GetStr(404), "", "missing id")
    eq(Util.GetSperateResStr(7, 2), "Gem", "separated entry")
    eq(Util.GetSperateResStr(7, 5), "未知5", "no entry: string 1 and the key")
    eq(Util.GetSperateResStr(404, 1), "", "unknown id")
    eq(Util.GetFormatResStr(8, 5), "5 coins", "GetFormatResStr")
    eq(Util.GetFSResStr(9, 2, 3), "3 gems", "GetFSResStr")
    eq(Util.GetFSResStr(404, 2, 3), "", "GetFSResStr of an unknown id")
    eq(Util.GetFormateStr("{0}-{1}", 1, "x"), "1-x", "GetFormateStr")
    eq(Util.GetFormateStr("{0", 1), "", "malformed format")
    Util.LogWithTime("tick")
    Util.LogWithTimeGreen("tock")
end

function Cases.xml()
    local t = Util.ReadXMLConfigFile("fishTable", true)
    check(type(t) == "table", "converted table")
    local row = t["1"]
    check(type(row) == "table", "row under the text key \"1\"")
    eq(t[1], nil, "no integer key")
    eq(t["2"], nil, "an item without attributes leaves a gap")
    check(type(t["3"]) == "table", "third item under \"3\"")
    if type(row) == "table" then
        eq(row.id, 3, "integer value")
        eq(row.rate, 0.5, "number value")
        eq(row.name, "a1", "text value")
        eq(row.one, 1, "1.0 is the number 1")
        eq(row.plus, 5, "+5 is the integer 5")
        eq(row.exp, "1e5", "1e5 stays text")
        eq(row.big, 12345678848, "beyond 32 bits: single precision")
        eq(row.spaced, 7, "spaces around an integer")
        eq(row.negative, -2.25, "negative number")
    end
    local plain = Util.ReadXMLConfigFile("fishTable", false)
    eq(plain["1"].id, "3", "without convert values stay text")
    eq(plain["1"].big, "12345678901", "without convert numbers stay text")
    eq(Util.ReadXMLConfigFile("missingTable", true), nil, "missing essential table")
    eq(Util.ReadUnessentialXMLFile("missingTable", true), nil, "missing unessential table")
    eq(Util.ReadUnessentialXMLFile("guide", false)["1"].step, "2", "unessential table")
    eq(Util.ReadXMLConfigFile("brokenTable", true), nil, "malformed table")
end

-- Objects from the test: root (Panel) > A > Label, root > B (inactive) > Hidden,
-- root > Btn.
function Cases.scene(root, a, label, b, hidden, btn, popup)
    eq(Util.Child(root, "A/Label"), label, "Child by path")
    eq(Util.Child(root, "A/Nope"), nil, "Child missing")
    eq(Util.Peer(a, "B/Hidden"), hidden, "Peer under the parent")
    eq(Util.FindSceneObject(root, "Hidden"), hidden, "FindSceneObject includes inactive objects")
    eq(Util.FindSceneObject(root, "Nobody"), nil, "FindSceneObject miss")

    local listener = Util.GetOrAddComponent(btn, "UIEventListener")
    check(listener ~= nil, "GetOrAddComponent adds")
    eq(Util.GetOrAddComponent(btn, "UIEventListener"), listener, "GetOrAddComponent finds it again")
    eq(Util.GetOrAddComponent(btn, "NoSuchType"), nil, "unknown type")
    eq(Util.GetOrAddComponent(btn, "LoopMoveType"), nil, "not a component")

    eq(#Util.GetComponentsInChildren(root, "UIWidget"), 2, "active widgets")
    eq(#Util.GetComponentsInChildrenWithInactive(root, "UIWidget"), 3, "all widgets")
    check(Util.GetComponentInChildren(root, "UIWidget") ~= nil, "first widget")
    eq(Util.GetComponentsInChildren(root, "NoSuchType"), nil, "list of an unknown type")
    eq(Util.GetComponentInChildren(root, "LoopMoveType"), nil, "single of a non-component")

    local move = Util.AddComponent(a, "client", "LoopMove")
    check(move ~= nil, "AddComponent by module and name")
    Util.SetLoopMoveInfo(move, 1, 12, 3, 0.5)
    Util.SetLoopMoveInfo(nil, 1, 12, 3, 0.5)
    check(not pcall(Util.AddComponent, a, "client", "NoSuchType"), "AddComponent of an unknown type fails")

    Util.SetLocalPos(a, 1, 2, 3)
    Util.SetLocalScale(a, 2, 2, 2)
    Util.SetLocalPos(nil, 1, 2, 3)
    Util.FrontPanels(root)
    Util.FrontObj(popup, label)
    Util.FrontObj(popup, nil)
    Util.ClearChild(b)
end

-- A click on btn runs every AddClick function; AddClickEvent keeps the last.
function Cases.clicks(btn, other)
    clicks = {}
    Util.AddClick(btn, function() clicks[#clicks + 1] = "first" end)
    Util.AddClick(btn, function() clicks[#clicks + 1] = "second" end)
    Util.AddClickEvent(other, function(obj, text) clicks[#clicks + 1] = "dropped" end, "x")
    Util.AddClickEvent(other, function(obj, text)
        clicks[#clicks + 1] = (obj == other and "other:" or "?:") .. text
    end, "kept")
    Util.AddClickEvent(nil, function() end, "none")
    check(true, "wired")
end

function Cases.afterClicks()
    eq(table.concat(clicks, ","), "first,second,other:kept", "click order")
end

function Cases.files(expectedDataPath)
    eq(Util.ReadFileFromPath("cfg/notes"), "return 'notes'", "a text from the Lua bundles")
    eq(Util.ReadFileFromPath("cfg/none"), nil, "missing text")
    eq(Util.DataPath, expectedDataPath, "DataPath")
    check(not pcall(Util.WriteLuaCfgFile, "../../escape", "x"), "WriteLuaCfgFile stays in its folder")
    local f = Util.GetLuaFunc("Helpers", "Twice")
    check(type(f) == "function" and f(4) == 8, "GetLuaFunc")
    eq(Util.GetFunction("Helpers", "Missing", false), nil, "GetFunction miss")
    local a, b = Util.CallMethod("Helpers", "Pair", 2, "x")
    eq(a, 4, "CallMethod first result")
    eq(b, "x!", "CallMethod second result")
    Util.ClearMemory()
    check(Util.LoadTemplate("ui/Tip") ~= nil, "a template of the built-in folder")
    check(Util.LoadTemplate("ui/Tip.json") ~= nil, "with its extension")
    eq(Util.LoadTemplate("ui/None"), nil, "a missing template")
    eq(Util.LoadTemplate("ui/Broken"), nil, "an unreadable template")
    eq(Util.GetMonsterTemplateID(-1), 0, "no monster row")
    eq(Util.GetFlyingBulletCnt(3), 0, "no bullets in flight")
end

function Cases.helper()
    local H = LuaFramework.LuaHelper
    eq(H.GetType("UIPanel").Name, "UIPanel", "a registered type")
    eq(H.GetType("LuaFramework.LuaBehaviour").Name, "LuaFramework.LuaBehaviour", "the behaviour's type")
    eq(H.GetType("NoSuchType"), nil, "an unknown type")
    check(H.GetNetManager() ~= nil and H.GetNetManager() == LuaFramework.NetworkManager.GetInstance(),
          "the one network bridge")
end

return Cases
