-- The script surface a real script calls, run in the client's state after
-- the start on the packed sample: every registered helper is there, and a
-- call of each gives what it should. The test hands over `gamePanelTransform`,
-- `input`, `toggle`, `label`, `scrollObj` and `folder`, and reads back what
-- `check` found.
local function fn(t, name)
    check(type(t) == "table" and type(t[name]) == "function", "a function " .. name)
end

-- Every public member of EngineUtils.
local engineUtils = {
    "SetUiColor", "parseColor", "parseSolidColor", "parseSolidColorBGR", "ChangeRenderQueue",
    "setParticleRenderQueue", "GetNextRenderQueue", "ChangeParticleRenderQueue",
    "ChangeParticleRenderQueueBetweenTwoPanel", "AdjustPanelDepth", "ComparePanelDepth", "SetPanelDepth",
    "ChangeMeshRender", "ChangeMaterialColor", "ScaleParticleInChildren", "ReversalModelNormal",
    "changeAllDescendant", "ClearChildren", "FindChild", "GetPathInHierarchy", "SetLabel", "SetBtnBhv",
    "UiCoordinateTransform", "MainWorldToUiPos", "MainWorldToUiRelativePos", "MainWorldToUiLocalPos",
    "UiPosToMainWorldPos", "MonsterPosToUiWorldPos", "StandardZ", "GetGunPosInUi", "GunPosToUiRelativePos",
    "CalculateSeatPos", "GetChairPos", "GetTargetPos", "IsLowDevice", "Vibrate", "CopyToClipBoard",
    "ActiveScreenAutoRotate", "PrintSystemInfo", "AddPointsForCurveInterp", "Interp", "MD5Encrypt",
    "GetMD5HashFromFile", "GetMD5FromFile", "ConverToDateTime", "DateTimeConvertToUTC", "DateStrConvertToInt",
    "Second2Time", "GetCurTime", "GetCurTimeStamp", "ResetRandomSeed", "GenerateNonceStr", "PhoneInfo2Json",
    "ParseVector3", "Enum2Number", "WWWRequest", "Base64StringToTexture", "ReadTextFile", "WriteTextFile",
    "Swap", "Shuffle", "CloneArray", "CloneList", "CloneDictionary", "FillFields", "FillList",
}
for _, name in ipairs(engineUtils) do fn(EngineUtils, name) end

local E = EngineUtils
local c = E.parseColor(0x80FF0000)
near(c.r, 1, "parseColor red")
near(c.g, 0, "parseColor green")
near(c.a, 128 / 255, "parseColor alpha")
near(E.parseSolidColorBGR(0x0000FF).r, 1, "parseSolidColorBGR red")
near(E.parseSolidColor(0x00FF00).g, 1, "parseSolidColor green")
eq(E.Second2Time(3725, ":"), "01:02:05", "Second2Time")
eq(E.Second2Time(360000, ""), "1000000", "Second2Time of 100 hours")
eq(E.MD5Encrypt(""), "", "MD5Encrypt of nothing")
eq(E.MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72", "MD5Encrypt")
eq(E.IsLowDevice(), false, "IsLowDevice with 4096 MB")
local zero = E.GetChairPos(5, 5)
eq(zero.x + zero.y + zero.z, 0, "GetChairPos of no chair")
eq(E.GetNextRenderQueue(nil), 3000, "GetNextRenderQueue without a panel")
eq(E.FindChild(gamePanelTransform, "ScreenAnchor") ~= nil, true, "FindChild")
eq(E.FindChild(gamePanelTransform, "GamePanel"), nil, "FindChild never gives the start")
eq(E.GetPathInHierarchy(gamePanelTransform, "x"), "UI Root/GamePanel/x", "GetPathInHierarchy")
eq(E.ReadTextFile(folder .. "/missing.txt"), "null", "ReadTextFile of a missing file")
eq(E.WriteTextFile(folder, "note.txt", "鱼 fish"), true, "WriteTextFile")
eq(E.ReadTextFile(folder .. "/note.txt"), "鱼 fish", "ReadTextFile of what was written")
eq(E.GetMD5FromFile(folder .. "/note.txt"), E.GetMD5HashFromFile(folder .. "/note.txt"), "the two file hashes")
eq(#E.GetMD5FromFile(folder .. "/note.txt"), 32, "GetMD5FromFile")
local padded = E.AddPointsForCurveInterp({ { x = 0, y = 0, z = 0 }, { x = 1, y = 0, z = 0 }, { x = 2, y = 0, z = 0 } })
eq(#padded, 5, "AddPointsForCurveInterp pads both ends")
near(E.Interp(padded, 0).x, 0, "Interp at the start")
near(E.Interp(padded, 1).x, 2, "Interp at the end")
eq(E.DateTimeConvertToUTC(E.ConverToDateTime(0)), 0, "ConverToDateTime and back")
eq(E.ConverToDateTime(86400).year, 1970, "a date-time's fields")
check(E.GetCurTimeStamp() > 1600000000000, "GetCurTimeStamp in milliseconds")
eq(#E.GenerateNonceStr(), 32, "GenerateNonceStr")
eq(E.PhoneInfo2Json():sub(1, 1), "{", "PhoneInfo2Json")
near(E.ParseVector3("1,2,3,4", ",").y, 2, "ParseVector3")
eq(E.Enum2Number(3), 3, "Enum2Number")
check(E.DateStrConvertToInt("2024-03-05 07:08:09") > 0, "DateStrConvertToInt")
check(type(E.GetCurTime()) == "string", "GetCurTime")
E.ActiveScreenAutoRotate(false)
local a, b = E.Swap(1, 2)
eq(a * 10 + b, 21, "Swap")
local shuffled = E.Shuffle({ 1, 2, 3 })
eq(#shuffled, 3, "Shuffle keeps every element")
eq(shuffled[1] + shuffled[2] + shuffled[3], 6, "Shuffle keeps every element")
eq(#E.CloneArray({ 1, 2, 3 }), 3, "CloneArray")
eq(E.CloneDictionary({ k = "v" }).k, "v", "CloneDictionary")
local record = { uid = 0, name = "" }
E.FillFields(record, { uid = 7, name = "ann", other = 1 })
eq(record.uid * 1 .. record.name, "7ann", "FillFields")
eq(record.other, nil, "FillFields sets only the record's fields")
eq(#E.FillList({ 1, "a", {} }), 2, "FillList")

-- The dispatchers the scripts make, and the process-wide one.
local mine = EventDispatcher.New()
local got = {}
mine:Regist("SURFACE_EVENT", function(v) got[#got + 1] = "mine:" .. tostring(v) end)
EventDispatcher.Regist("SURFACE_EVENT", function(v) got[#got + 1] = "shared:" .. tostring(v) end)
mine:DispatchEvent("SURFACE_EVENT", 5)
EventDispatcher.DispatchEvent("SURFACE_EVENT", 6)
EventDispatcher.instance:DispatchEvent("SURFACE_EVENT", 7)
eq(table.concat(got, ","), "mine:5,shared:6,shared:7", "each dispatcher calls its own handlers")
eq(mine:HasEvent("SURFACE_EVENT"), true, "HasEvent of a script's dispatcher")
mine:ClearEvents("SURFACE_EVENT")
eq(mine:HasEvent("SURFACE_EVENT"), false, "ClearEvents of a script's dispatcher")
EventDispatcher.ClearEvents("SURFACE_EVENT")

-- The application parameters and the game constants.
eq(ParamMgr.param.channel, 1001, "ParamMgr.param.channel")
eq(ParamMgr.param.identifier, "sample", "ParamMgr.param.identifier")
eq(AppChannel.Official, 1001, "AppChannel.Official")
eq(AppParam.UseSection(), true, "AppParam.UseSection")
eq(GameDef.LAYER_NGUI, 8, "GameDef.LAYER_NGUI")
eq(GameDef.StandardScreenWidth, 1280, "GameDef.StandardScreenWidth")
eq(GameDef.s_officialRealUrl:sub(-12), "channel=1001", "GameDef.s_officialRealUrl")
eq(GameDef.s_offiicialUrl:sub(-16), "channel=Official", "GameDef.s_offiicialUrl")

-- The toolkit helpers of CommonTransfer.
local changes = 0
CommonTransfer.AddInputOnChangeEvent(input, function() changes = changes + 1 end)
CommonTransfer.SetToggleOnChangeEvent(toggle, function() changes = changes + 10 end)
CommonTransfer.SetToggleOnChangeEvent(toggle, function() changes = changes + 100 end)
inputChanged = function() return changes end
local size = CommonTransfer.GetLabelSize("ab鱼", label)
near(size.x, 32, "GetLabelSize width")
near(size.y, 16, "GetLabelSize height")
CommonTransfer.SetUIScrollViewLast(scrollObj)
CommonTransfer.OpenFansGroupWeb()

-- Enumerations by name: the client's own, known from the start.
eq(LuaFramework.Util.GetEnumByString("SimpleTween.Ease", "EaseIn"), 1, "GetEnumByString of a client enum")
eq(LuaFramework.Util.GetEnumByString("NetState", "ResendFail"), 6, "GetEnumByString of NetState")

-- Bundles unloaded from the scripts open afresh on the next load.
local bundles = AssetBundleMgr.instance
check(bundles:LoadAssetBundle("config/ai.bundle", false) ~= nil, "the sample's AI bundle")
eq(bundles:UnloadAssetBundle("config/ai.bundle", true), true, "UnloadAssetBundle")
eq(bundles:UnloadAssetBundle("config/ai.bundle", true), false, "UnloadAssetBundle of a bundle not open")
check(bundles:LoadAssetBundle("config/ai.bundle", false) ~= nil, "the AI bundle opened again")

-- The festival big-award icons reach the scripts.
BigAwardMgr = { ChangeMonsterIconById = function(id, icon) festivalIcons = (festivalIcons or "") .. id .. icon end }
