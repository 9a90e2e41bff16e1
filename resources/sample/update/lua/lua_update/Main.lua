-- Entry of the script side, run after every script of the file list; the
-- resource update 1.0.0.1 brings this one in place of the package's.
function Main()
    GameLogger.LogGreen("Lua Main")
    GameLogger.LogGreen("Lua Main: resources 1.0.0.1")
end
