-- The fish on the table as the scripts follow them: a line when a fish
-- comes and when it leaves, the scripted waves, and the kills of every
-- fish-net result.
Fish = Fish or {}

-- The scripts take over no fish from the spawn messages.
BossLogic = BossLogic or {}
function BossLogic.DelaySpwanFish(tag, type, pathId)
    return false
end

function Fish.OnCreate(id, guid)
    GameLogger.Log("Fish: fish " .. tostring(guid) .. " of kind " .. tostring(id) .. " on the table")
end

function Fish.OnCachePool(id, guid)
    GameLogger.Log("Fish: fish " .. tostring(guid) .. " of kind " .. tostring(id) .. " left the table")
end

-- A scripted wave the server started.
function Fish.OnSpawnFishScript()
    GameLogger.Log("Fish: story started")
end

-- The special-death type of a bomb, the sample's bomb fish kinds, and the
-- net types of a special death's own reports (bomb, black hole).
local kFishBomb = 7
Fish.kBombKinds = { [1004] = true }
local kBombKinds = Fish.kBombKinds
local kSpecialNets = { [-1] = true, [-4] = true }
-- The sample's other special kinds and their special-death types: the
-- scattering fish (3), the lightning fish (4), the ice fish (5) and the black
-- hole (6).
local kFishLightning = 4
local kSpecialKinds = { [30] = 3, [1002] = kFishLightning, [1001] = 5, [1003] = 6 }
-- The deaths that leave their own fish on the table: once such a death has
-- taken it, the scripts kill it (the deaths of the other kinds kill theirs).
local kKillsNotOwn = { [3] = true, [5] = true, [6] = true }

-- The victims die as the dispatcher starts them: a bomb fish through its
-- special death, whose own report's result goes back to that death. A
-- lightning fish's death takes the plain fish of its result and kills them
-- with it; each other special fish starts its own death. Every fish dies
-- once: by its death, by the dispatcher at once, or here.
function Fish.OnFishNetResult(netType, chair, factor, victims)
    GameLogger.Log("Fish: net result of chair " .. tostring(chair) .. ": " .. tostring(victims.Count) ..
        " victims, net type " .. tostring(netType))
    local deaths = SpecialMonsterDieLogic.instance
    if kSpecialNets[netType] then
        deaths:ActNetSpecialFishDie(netType, victims, false)
        return
    end
    local plain, bombs, specials = {}, {}, {}
    local lightning
    for i = 0, victims.Count - 1 do
        local v = victims:Get(i)
        if kBombKinds[v.type] then
            bombs[#bombs + 1] = v
        elseif kSpecialKinds[v.type] == kFishLightning and not lightning then
            lightning = v
        elseif kSpecialKinds[v.type] then
            specials[#specials + 1] = v
        else
            plain[#plain + 1] = v
        end
    end
    -- A king's show starts while its victims are still on the table.
    local kings = FishKingManager.instance
    kings:DieCache_2(victims)
    kings:Lightning(false, chair)
    local opponent = chair ~= SeatManager.instance.myChairId
    if lightning then
        table.insert(plain, 1, lightning)
        GameLogger.Log("Fish: the lightning fish " .. tostring(lightning.tagId) .. " of chair " .. tostring(chair) ..
            " chains " .. tostring(#plain - 1) .. " fish")
        deaths:ActSpecialFishDie(chair, kFishLightning, plain, opponent, 0)
    else
        MonsterMgr.instance:KillMonsters(plain)
    end
    for _, bomb in ipairs(bombs) do
        GameLogger.Log("Fish: the bomb fish " .. tostring(bomb.tagId) .. " of chair " .. tostring(chair) .. " goes off")
        deaths:ActSpecialFishDie(chair, kFishBomb, { bomb }, opponent, 0)
    end
    for _, special in ipairs(specials) do
        local kind = kSpecialKinds[special.type]
        GameLogger.Log("Fish: the special fish " .. tostring(special.tagId) .. " of kind " .. tostring(special.type) ..
            " of chair " .. tostring(chair) .. " starts death type " .. tostring(kind))
        if deaths:ActSpecialFishDie(chair, kind, { special }, opponent, 0) and kKillsNotOwn[kind] then
            MonsterMgr.instance:KillMonsters({ special })
        end
    end
end

if not Fish.listening then
    EventDispatcher.Regist("ON_MONSTER_CREATE", Fish.OnCreate)
    EventDispatcher.Regist("ON_MONSTER_CACHE_POOL", Fish.OnCachePool)
    EventDispatcher.Regist("ON_FISH_NET_RESULT", Fish.OnFishNetResult)
    EventDispatcher.Regist("ON_SPAWN_FISH_SCRIPT", Fish.OnSpawnFishScript)
    Fish.listening = true
end
