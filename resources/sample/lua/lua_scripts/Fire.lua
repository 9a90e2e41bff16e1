-- The local player's shots: once seated it fires on auto-fire every 0.3 s
-- while a fish is on the table, and every shot its cannon lets through
-- becomes a bullet from the gun's mouth at the nearest fish (a bomb fish
-- first). Before each batch of
-- hit reports the fire cache has its say.
Fire = Fire or {}
FireCache = FireCache or {}
AutoFireLogic = AutoFireLogic or {}

-- Where a held press aims the auto-fire: the room hands the pointer's
-- screen point over each frame the press is held on the play field.
function AutoFireLogic.SetFirePos(pos)
    AutoFireLogic.firePos = pos
end

local kEvery = 0.3

function Fire.Start()
    if Fire.running then
        return
    end
    Fire.running = true
    Fire.Tick()
end

function Fire.Tick()
    if MonsterMgr.instance:GetOneMonsterInScreen() then
        EventDispatcher.DispatchEvent("AUTO_FIRE")
    end
    DelayCallMgr.Call(Fire.Tick, kEvery)
end

-- A gun's mouth on the play field: its place on the screen, on the main
-- camera's plane where the bullets fly.
local kBulletDepth = 2

function Fire.GunMouth(chair)
    local at = GunPanel.GetGunScreenPos(chair)
    return EngineUtils.UiPosToMainWorldPos({ x = at.x, y = at.y, z = kBulletDepth })
end

-- Degrees from the gun to the point: 90 straight up, 0 to the left.
function Fire.Angle(from, to)
    return math.deg(math.atan2(to.y - from.y, from.x - to.x))
end

-- The fish on the screen nearest to the gun's mouth, on the bullets' plane,
-- and that point; a bomb fish on the screen goes first, for its blast.
function Fire.Nearest(from)
    local best, bestAt, bestDistance, bestBomb
    local bombs = Fish.kBombKinds or {}
    for _, fish in ipairs(MonsterMgr.instance:GetAllMonsterInScreen() or {}) do
        local at = AttackCommander.instance:StandardZ(fish.position)
        local dx, dy = at.x - from.x, at.y - from.y
        local distance = dx * dx + dy * dy
        local bomb = bombs[fish.id] == true
        if not best or (bomb and not bestBomb) or (bomb == bestBomb and distance < bestDistance) then
            best, bestAt, bestDistance, bestBomb = fish, at, distance, bomb
        end
    end
    return best, bestAt
end

function Fire.OnWeaponFire(chair, factor, row, uid)
    if not row then
        return
    end
    local from = Fire.GunMouth(chair)
    local fish, to = Fire.Nearest(from)
    if not fish then
        return
    end
    Fire.id = (Fire.id or 0) + 1
    local res = WeaponResCfg.instance:GetWeaponResCfg(row.res)
    GameLogger.Log("Fire: chair " .. tostring(chair) .. " shot " .. Fire.id .. " at fish " .. tostring(fish.guid))
    EventDispatcher.DispatchEvent("REQ_MAKE_BULLET", from, to, Fire.Angle(from, to), chair, factor, row, res,
        row.net, -1, Fire.id)
end

function FireCache.SendFireData()
    GameLogger.Log("FireCache: flush")
end

if not Fire.listening then
    EventDispatcher.Regist("REQ_CUR_WEAPON_FIRE", Fire.OnWeaponFire)
    Fire.listening = true
end
