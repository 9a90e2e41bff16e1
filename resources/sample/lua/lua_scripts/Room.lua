-- The classic rooms and the sit-down. Once logged in the scripts ask for the
-- room list; with the list the local player signs up for the first room it
-- may enter, at the multiple it last used there. The server seats it (and
-- whoever else sits at the table): the local player takes its chair and asks
-- for its avatars, whose answer seats its cannon; another player's soldier
-- comes to its chair.
Room = Room or {}

local kChair = 1
local kMaxFactor = 10

function Room.OnLogin()
    FactorMgr.instance.maxFactor = kMaxFactor
    Network.OnPush("classic_player_sit_down", Room.OnSitDownPush)
    EventDispatcher.DispatchEvent("REQ_GET_CLASSIC_ROOM_LIST")
end

function Room.OnRoomList(rooms)
    local cells = rooms:Cells()
    GameLogger.Log("Room: " .. #cells .. " rooms")
    GameLogger.Log("Room: the room list holds cells " .. table.concat(cells, ", "))
    if Room.cell then
        return
    end
    local rooms_mgr = ClassicRoomMgr.instance
    for _, cell in ipairs(cells) do
        if rooms_mgr:CanComeIntoRoom(cell) then
            Room.cell = cell
            break
        end
    end
    if not Room.cell then
        GameLogger.LogWarning("Room: no room to enter: the server's list admits this player to none of its " ..
            #cells .. " rooms")
        return
    end
    local factors = FactorMgr.instance
    factors.curFactor = factors:GetRoomCurFactor(Room.cell, factors:GetRoomDefaultFactor(Room.cell))
    Network.Request("classic_sign_up", { cell = Room.cell })
end

-- A player sat down at the table: the local player, or another one.
function Room.OnSitDownPush(body)
    if body.uid == MyInfoMgr.instance.uid then
        SeatManager.instance.myChairId = body.chair_id or kChair
        Network.Request("get_avatar_info", {})
        Room.WaitForAvatars()
        return
    end
    SoldierMgr.instance:OtherSoldierCome(body.uid, body.openid or "", body.chair_id, body.nickname or "",
        body.avatar_id or 1, body.factor or 1, "", 0, 0, "", 0, 0)
    GameLogger.Log("Room: player " .. tostring(body.uid) .. " at chair " .. tostring(body.chair_id))
end

-- The avatar answer is the client's own; the cannon is shown once it has
-- picked the selected avatar.
function Room.WaitForAvatars()
    if SoldierMgr.instance:GetMyCurAvatarId() ~= -1 then
        SoldierMgr.instance:ShowMyCurWeapon()
        return
    end
    DelayCallMgr.Call(Room.WaitForAvatars, 0.1)
end

function Room.OnSitDown(uid, openId, chair)
    if uid ~= MyInfoMgr.instance.uid then
        return
    end
    -- Seated: the loading background gives way to the table.
    GameAdBg.Destroy()
    -- The room manager hears the sit-down after the scripts: read it a
    -- moment later.
    DelayCallMgr.Call(function()
        GameLogger.Log("Room: seated at chair " .. tostring(chair) .. " of room " .. tostring(Room.cell) ..
            ", multiple " .. tostring(FactorMgr.instance.curFactor) .. ", playing " ..
            tostring(ClassicRoomMgr.instance.playing))
        Cannon.FireSome()
        Fire.Start()
    end, 0.01)
end

if not Room.listening then
    EventDispatcher.Regist("LOGIN_OPENID2_SUCC", Room.OnLogin)
    EventDispatcher.Regist("ON_GET_CLASSIC_ROOM_LIST", Room.OnRoomList)
    EventDispatcher.Regist("CLASSIC_PLAYER_SIT_DOWN", Room.OnSitDown)
    Room.listening = true
end
