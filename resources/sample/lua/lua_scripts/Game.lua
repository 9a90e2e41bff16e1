-- What the game carrier calls once the native game modules are up.
Game = Game or {}

function Game.Init()
    GameLogger.Log("Game.Init")
end

function Game.Start()
    GameLogger.Log("Game.Start")
    Login.Start()
end

-- The coin-sound throttle of the fly coins: on.
function Game.GetFlyCoinAudioSwitch()
    return true
end

-- The client is no co-operation (joint operation) edition.
function Game.IsLianYun()
    return false
end
