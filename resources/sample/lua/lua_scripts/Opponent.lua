-- The other players' shots as the room sync replays them: each becomes a
-- bullet from that player's gun, turned by the shot's angle, with the
-- weapon that player holds at the shot's multiple.
Opponent = Opponent or {}

local kReach = 10

function Opponent.OnFire(bulletType, rot, chair, factor, pos, target)
    GameLogger.Log("Opponent: chair " .. tostring(chair) .. " fired")
    local row = SoldierMgr.instance:GetOtherPlayerCurWpCfgItem(chair, factor)
    if not row then
        GameLogger.Log("Opponent: chair " .. tostring(chair) .. " holds no weapon at multiple " .. tostring(factor))
        return
    end
    local res = WeaponResCfg.instance:GetWeaponResCfg(row.res)
    local from = Fire.GunMouth(chair)
    local angle = 90 + rot
    local to = { x = from.x - math.cos(math.rad(angle)) * kReach, y = from.y + math.sin(math.rad(angle)) * kReach,
        z = from.z }
    EventDispatcher.DispatchEvent("REQ_MAKE_BULLET", from, to, angle, chair, factor, row, res, row.net, target, -1)
end

if not Opponent.listening then
    EventDispatcher.Regist("DATA_SYNC_OTHER_PLAYER_FIRE", Opponent.OnFire)
    Opponent.listening = true
end
