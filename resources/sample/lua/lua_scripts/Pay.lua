-- What a kill pays: the local player's gold from the net result, the big
-- award shown for every paid kill and the end of its coin flight; no kind
-- of the sample is a voucher fish.
Pay = Pay or {}
JiangQuanFishLogic = JiangQuanFishLogic or {}

-- The sample has no voucher fish.
function JiangQuanFishLogic.CheckIsJiangQuanFish(fishType)
    return false
end

function Pay.OnNetResult(body)
    if body.chair_id == SeatManager.instance.myChairId and body.current_gold then
        MyInfoMgr.instance.gold = body.current_gold
    end
end

function Pay.OnBigAward(text, fishType, pos, chair, fishBonus, won, factor, netType)
    GameLogger.Log("Award: chair " .. tostring(chair) .. " won " .. tostring(won) .. " on kind " .. tostring(fishType))
end

function Pay.OnFlightEnd(chair, fishBonus, won)
    GameLogger.Log("Coins: chair " .. tostring(chair) .. " flight ended, " .. tostring(won))
end

function Pay.OnLogin()
    -- Native code turns the result into kills as well.
    Network.OnPush("table_fish_net_result", Pay.OnNetResult, true)
end

if not Pay.listening then
    EventDispatcher.Regist("LOGIN_OPENID2_SUCC", Pay.OnLogin)
    EventDispatcher.Regist("SHOW_BIG_AWARD", Pay.OnBigAward)
    EventDispatcher.Regist("PLAYER_FLY_COIN_END", Pay.OnFlightEnd)
    Pay.listening = true
end
