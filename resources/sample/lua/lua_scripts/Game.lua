-- What the game carrier calls once the native game modules are up.
Game = Game or {}

function Game.Init()
    GameLogger.Log("Game.Init")
    -- The guide table the guide steps read.
    NewPlayerGuideCfg.instance:Init()
    GameLogger.Log("Guide: modules " .. table.concat(NewPlayerGuideCfg.instance:GetModuleIdList(""), ","))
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

-- The hall's module entrances show a module's download themselves.
ModuleDownloadUi = ModuleDownloadUi or {}
function ModuleDownloadUi.IsModuleEntranceUiHasRegist(extId)
    return true
end

-- After the login: whether the hall's extension module is in.
Game.kHallModule = 7
function Game.CheckModules()
    ModuleDownloadSystem.instance:CheckModuleIfHasDown(Game.kHallModule, function(present)
        GameLogger.Log("Modules: module " .. Game.kHallModule .. (present and " is in" or " must be downloaded"))
    end, false)
end
