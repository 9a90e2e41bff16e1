-- The cannon's decisions that belong to the scripts: the avatar of an
-- energy mode, the fire-rate buff, the homing buff, the weapon shown at the
-- seat and a timed avatar running out. Once seated the local player fires a
-- few shots on auto-fire; the weapon's cool-down lets one through per
-- interval.
Cannon = Cannon or {}

AvatarEnergyCoreLogic = AvatarEnergyCoreLogic or {}
BulletSpeedBuffLogic = BulletSpeedBuffLogic or {}
BulletFollowBuffLogic = BulletFollowBuffLogic or {}
GunPanel = GunPanel or {}
AvatarMgrHelper = AvatarMgrHelper or {}

local kShots = 3

function AvatarEnergyCoreLogic.GetAvatarIdOfMode(avatarId, mode)
    return avatarId
end

-- No buff: the weapon's own rate.
function BulletSpeedBuffLogic.GetValue(chair)
    return 0, 1
end

function BulletFollowBuffLogic.GetValue(chair)
    return false
end

function GunPanel.ShowWeapon(uid, chair, factor, row)
    GameLogger.Log("Cannon: chair " .. tostring(chair) .. " shows avatar " .. tostring(row and row.avatar_id) ..
        "'s weapon at multiple " .. tostring(factor))
end

function AvatarMgrHelper.HandleAvatarTimeOut(current, avatarId)
    GameLogger.Log("Cannon: avatar " .. tostring(avatarId) .. " timed out, current avatar " .. tostring(current))
end

function Cannon.OnFire(chair, factor, row, uid)
    Cannon.fired = (Cannon.fired or 0) + 1
    GameLogger.Log("Cannon: chair " .. tostring(chair) .. " fires shot " .. tostring(Cannon.fired) ..
        " at multiple " .. tostring(factor) .. ", fire rate " .. tostring(row.fire_freq))
end

function Cannon.FireSome()
    if (Cannon.fired or 0) >= kShots then
        return
    end
    EventDispatcher.DispatchEvent("AUTO_FIRE")
    DelayCallMgr.Call(Cannon.FireSome, 0.6)
end

if not Cannon.listening then
    EventDispatcher.Regist("REQ_CUR_WEAPON_FIRE", Cannon.OnFire)
    Cannon.listening = true
end
