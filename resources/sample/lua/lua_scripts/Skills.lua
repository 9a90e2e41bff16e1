-- The skills' questions to the scripts: a skill gun per chair (beside the
-- cannon, with its animation part), the aim angle from a gun to a screen
-- point, and the sends of a skill's shot and of its aim, which the server
-- passes to the other players at the table as skill_fire_sync.
GunSkillPanel = GunSkillPanel or {}
RoomGameMgrHelper = RoomGameMgrHelper or {}

-- Where the skill guns sit on the 1280 x 720 screen, as the cannons.
local kGuns = {
    [0] = { x = -400, y = -320 }, [1] = { x = 0, y = -320 }, [2] = { x = 400, y = -320 },
    [3] = { x = 400, y = 320 }, [4] = { x = 0, y = 320 }, [5] = { x = -400, y = 320 },
}

function GunSkillPanel.OnSeated(parent)
    if GunSkillPanel.guns then
        return
    end
    GunSkillPanel.guns = {}
    for chair = 0, 5 do
        local at = kGuns[chair]
        local gun = CommonUi.CreateWidget(parent, "SkillGun" .. chair, { x = at.x, y = at.y, z = 0 })
        WeaponAni.AddWeaponAni(gun)
        GunSkillPanel.guns[chair] = gun
    end
end

function GunSkillPanel.GetSkillGunTrans(chair)
    return GunSkillPanel.guns and GunSkillPanel.guns[chair]
end

-- Degrees from the middle of the seat's screen edge to the screen point: 90
-- straight up the screen, 0 to the left; a top seat's gun looks down, so its
-- angle is turned half round.
function RoomGameMgrHelper.GetAngleFromGunToPosition(screen, gunPos, isTop)
    local gx, gy = 640, isTop and 720 or 0
    local dx, dy = screen.x - gx, screen.y - gy
    if isTop then
        dx, dy = -dx, -dy
    end
    local angle = math.deg(math.atan2(dy, -dx))
    return math.floor(angle + 0.5)
end

local function Wire(v)
    -- Aim points go out as world coordinates x 100000, truncated toward zero.
    local function t(x)
        return x >= 0 and math.floor(x * 100000) or -math.floor(-x * 100000)
    end
    return { x = t(v.x), y = t(v.y), z = t(v.z) }
end

function RoomGameMgrHelper.SendFire(bulletType, angle, factor, screen)
    GameLogger.Log("Skills: fire bullet type " .. tostring(bulletType) .. " at " .. tostring(angle) ..
        " degrees, multiple " .. tostring(factor))
    Network.Request("fire", { bullet_type = bulletType, rot = angle, factor = factor,
        pos = { x = math.floor(screen.x), y = math.floor(screen.y), z = 0 } })
end

function RoomGameMgrHelper.SendSkillFirePosSync(uid, points, skillId)
    local pos = {}
    for i, p in ipairs(points) do
        pos[i] = Wire(p)
    end
    Network.Request("player_skill_fire_sync", { uid = uid, pos = pos, rot = {}, skill_id = skillId })
end

function RoomGameMgrHelper.SendSkillFireRotSync(uid, angles, skillId)
    local rot = {}
    for i, a in ipairs(angles) do
        rot[i] = a
    end
    Network.Request("player_skill_fire_sync", { uid = uid, pos = {}, rot = rot, skill_id = skillId })
end

-- Once seated and done with its first shots, the local player loads the
-- rolling ball and fires it at a point of the pool; the ball follows the
-- pointer and its path goes to the server until its time is up.
Skills = Skills or {}

local kDemoSkill = 104

function Skills.OnSitDown(uid, openId, chair)
    if uid ~= MyInfoMgr.instance.uid or Skills.started then
        return
    end
    Skills.started = true
    DelayCallMgr.Call(function()
        Skills.chair = SeatManager.instance.myChairId
        GameLogger.Log("Skills: chair " .. tostring(Skills.chair) .. " loads skill " .. tostring(kDemoSkill))
        SoldierMgr.instance:MyStartSkill(kDemoSkill)
        DelayCallMgr.Call(function()
            EventDispatcher.DispatchEvent("OTHER_PLAYER_FIRE_SKILL", Skills.chair, { x = 0, y = 1, z = 2 })
        end, 0.5)
    end, 3)
end

function Skills.OnFire(chair)
    GameLogger.Log("Skills: chair " .. tostring(chair) .. " fired its skill")
end

function Skills.OnEnd(chair)
    GameLogger.Log("Skills: chair " .. tostring(chair) .. "'s skill ended")
end

if not Skills.listening then
    EventDispatcher.Regist("CLASSIC_PLAYER_SIT_DOWN", Skills.OnSitDown)
    EventDispatcher.Regist("ON_AVATAR_SKILL_FIRE", Skills.OnFire)
    EventDispatcher.Regist("ON_AVATAR_SKILL_END", Skills.OnEnd)
    Skills.listening = true
end
