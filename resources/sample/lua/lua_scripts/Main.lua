-- Entry of the script side, run after every script of the file list.
function Main()
    GameLogger.LogGreen("Lua Main")
end
