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

-- The victims die (their special deaths included) as the dispatcher starts them.
function Fish.OnFishNetResult(netType, chair, factor, victims)
    GameLogger.Log("Fish: net result of chair " .. tostring(chair) .. ": " .. tostring(victims.Count) .. " victims")
    -- A king's show starts while its victims are still on the table.
    local kings = FishKingManager.instance
    kings:DieCache_2(victims)
    kings:Lightning(false, chair)
    MonsterMgr.instance:KillMonsters(victims)
end

if not Fish.listening then
    EventDispatcher.Regist("ON_MONSTER_CREATE", Fish.OnCreate)
    EventDispatcher.Regist("ON_MONSTER_CACHE_POOL", Fish.OnCachePool)
    EventDispatcher.Regist("ON_FISH_NET_RESULT", Fish.OnFishNetResult)
    EventDispatcher.Regist("ON_SPAWN_FISH_SCRIPT", Fish.OnSpawnFishScript)
    Fish.listening = true
end
