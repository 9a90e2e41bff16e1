-- A special fish's death, a score pop-up and a camera shake, once the first
-- fish is on the table. The special fish is one the server never spawned
-- (guid 9901): without the death roots it dies at once through the fish
-- manager; once seated, with the roots made, a second bomb leaves its death
-- object under "SpFishDieMg" and takes the server's result for its net (-1).
Deaths = Deaths or {}

local kFishBomb = 7

local function Bomb(guid, bonus)
    local v = Victim.New()
    v.type = 3
    v.tagId = guid
    v.bonus = bonus
    v.factor = 10
    v.chair_id = 1
    return v
end

function Deaths.OnFishCreate(id, guid)
    if Deaths.done or not HallPanel.panelObj then
        return
    end
    Deaths.done = true
    local logic = SpecialMonsterDieLogic.instance
    logic:ActSpecialFishDie(1, kFishBomb, { Bomb(9901, 300) }, false, 0)
    logic:RegisterLogicFun(HallPanel.panelObj)
    logic:ActSpecialFishDie(1, kFishBomb, { Bomb(9902, 300) }, false, 0)
    GameLogger.Log("Deaths: two bombs started, the second with the death roots")
    logic:ActNetSpecialFishDie(-1, { Bomb(9903, 120) }, false)
    CommonTransfer.ShowAddScore({ x = 0, y = 0, z = 0 }, 300, true, 10)
    GameLogger.Log("Deaths: score pop-up +300 shown")
    ShakeCamera.instance:ShakeWithKey("bomb_explode", OnShakeEnd(function()
        GameLogger.Log("Deaths: camera shake bomb_explode ended")
    end))
end

-- The award of a special death is the death panel's own: the scripts show
-- none of their own and do not wait for the death animation.
BigAwardMgr = BigAwardMgr or {}

function BigAwardMgr.ShowSpecialFishBigAward(monsterId, position, chair, bonus, gold)
    return false
end

function BigAwardMgr.IsPlayOnFinishDieAni(id)
    return false
end

-- The pool's freeze is the scripts' work; the sample only says it began.
IceBuffLogic = IceBuffLogic or {}

function IceBuffLogic.StartFrozen(chair, seconds)
    GameLogger.Log("IceBuffLogic.StartFrozen " .. tostring(chair) .. " " .. tostring(seconds))
end

if not Deaths.listening then
    EventDispatcher.Regist("ON_MONSTER_CREATE", Deaths.OnFishCreate)
    Deaths.listening = true
end
