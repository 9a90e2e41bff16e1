-- What the fish's behaviour trees ask of the scripts: the room kind, the
-- boss skills, the time in the fish pool and the hour of the day, and the
-- functions the sample trees call by name.
FishAi = FishAi or {}

ClassicRoomLogic = ClassicRoomLogic or {}
-- The sample tables are no gem tables: a dead fish shows its ordinary effect.
function ClassicRoomLogic.CheckIsCurGemRoom()
    return false
end

BossBuffMgr = BossBuffMgr or {}
function BossBuffMgr.OnFireSkill(skillId, position, offset, boneName, go, unit, audio)
    GameLogger.Log("Fish: boss skill " .. tostring(skillId) .. " from bone " .. tostring(boneName))
end

FishPoolMainLogic = FishPoolMainLogic or {}
FishPoolMainLogic.enterTime = FishPoolMainLogic.enterTime or os.time()
-- Seconds since the player came into the fish pool.
function FishPoolMainLogic.GetEnterInterval()
    return os.time() - FishPoolMainLogic.enterTime
end

LuaUtil = LuaUtil or {}
-- The hour of the day, 0 to 23.
function LuaUtil.GetDayTime()
    return tonumber(os.date("%H"))
end

function FishAi.OnTreeStart(guid)
    GameLogger.Log("Fish: tree of fish " .. tostring(guid) .. " called FishAi.OnTreeStart")
end

function FishAi.OnReachPoint(guid)
    GameLogger.Log("Fish: tree of fish " .. tostring(guid) .. " called FishAi.OnReachPoint")
end

-- A fish held by its path to play a clip.
function FishAi.OnStand(unit, animName, resumeRate, standTime)
    GameLogger.Log("Fish: fish " .. tostring(unit.guid) .. " stands " .. tostring(standTime) .. " s playing " ..
        tostring(animName))
end

function FishAi.OnStopAndPlay(unit, animName, resumeRate)
    GameLogger.Log("Fish: fish " .. tostring(unit.guid) .. " stops to play " .. tostring(animName))
end

if not FishAi.listening then
    EventDispatcher.Regist("MONSTER_PATH_EVENT_STAND_FOR_SOMETIME", FishAi.OnStand)
    EventDispatcher.Regist("MONSTER_PATH_EVENT_STOP_AND_PLAY_ANI", FishAi.OnStopAndPlay)
    FishAi.listening = true
end
