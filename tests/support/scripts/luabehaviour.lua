-- The script side of LuaBehaviour: the tables named after the objects record
-- every call in `trace`.
local Util = LuaFramework.Util
local Cases = {}

trace = {}
local function note(text) trace[#trace + 1] = text end

-- shop carries a widget; the script attaches the behaviour itself.
function Cases.attach(shop)
    Shop = {
        Awake = function(obj) note("Awake:" .. tostring(obj == shop)) end,
        Start = function(...) note("Start:" .. select("#", ...)) end,
        OnClick = function(...) note("OnClick:" .. select("#", ...)) end,
    }
    behaviour = Util.AddComponent(shop, "LuaFramework", "LuaBehaviour")
    check(behaviour ~= nil, "LuaBehaviour added by name")
    eq(table.concat(trace, ","), "Awake:true", "Awake runs at once with the object")
    behaviour:OnInit(nil, "hello")
    eq(behaviour.data, "hello", "OnInit keeps the text")
    eq(behaviour:LoadAsset("Anything"), nil, "no bundle, no asset")
    check(behaviour.DispatchEvent ~= nil, "Base's members come with it")
end

function Cases.clicks(buy, twin)
    behaviour:AddClick(buy, nil)
    behaviour:AddClick(buy, function(obj) note("Buy:" .. tostring(obj == buy)) end)
    check(not pcall(behaviour.AddClick, behaviour, twin, function() end), "a second object of one name fails")
end

function Cases.remove(buy)
    behaviour:RemoveClick(buy)
    behaviour:ClearClick()
    check(true, "removed")
end

function Cases.withBundle(shop, bundle)
    Shop = {}
    local b = Util.AddComponent(shop, "LuaFramework", "LuaBehaviour")
    b:OnInit(bundle, "res")
    check(b:LoadAsset("Tip") ~= nil, "a template of the bundle")
    eq(b:LoadAsset("Nope"), nil, "no such asset")
end

function Cases.trace(want)
    eq(table.concat(trace, ","), want, "calls in order")
end

return Cases
