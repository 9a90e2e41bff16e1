-- The global data store and the local player's data as the scripts use them.
local Cases = {}

function Cases.gdataWrite()
    GData.SetJsonData(GDataType.CellFactorData, "u1", '{"1":"10"}')
    GData.Set(GDataType.Password, "pw")
    GData.SetStr("GRAY_CAMERA", "1")
    eq(GData.GetJsonData(GDataType.CellFactorData, "u1", "{}"), '{"1":"10"}', "the list reads back")
    eq(GDataType.CellFactorData, 10, "members by name")
    eq(GData.Get(46, "d"), "d", "a number outside the keys")
end

function Cases.gdataRead()
    eq(GData.GetJsonData(GDataType.CellFactorData, "u1", "{}"), '{"1":"10"}', "after a fresh read of the file")
    eq(GData.Get(GDataType.Password, ""), "pw", "a password in clear for the scripts")
    eq(GData.GetStr("GRAY_CAMERA", "0"), "1", "a free key")
end

function Cases.myInfo()
    local me = MyInfoMgr.instance
    local seen = {}
    EventDispatcher.Regist("UPDATE_USER_DIAMOND_DELTA", function(d) seen[#seen + 1] = "delta " .. tostring(d) end)
    EventDispatcher.Regist("UPDATE_USER_DIAMOND", function(d) seen[#seen + 1] = "diamond " .. tostring(d) end)
    me.diamond = 0
    seen = {}
    me.diamond = 30
    eq(#seen, 2, "two announcements")
    eq(seen[1], "delta 30", "the rise first")
    eq(seen[2], "diamond 30", "then the value")
    me:AddGoldCoin(5)
    me:AddGoldCoin(-2)
    eq(me.gold, 3, "adders through the setter")
    me.uid = "u-7"
    eq(me.uid, "u-7", "a text property")
    me.openId = nil
    eq(me.openId, nil, "none is nil")
    eq(me.gender, "m", "the initial gender")
    me.refreshToken = "script-token"
    eq(me:GetLocalRefreshToken(), "script-token", "the stored token for the scripts' login")
end

return Cases
