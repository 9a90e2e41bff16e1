-- The back key's question: the sample quits without asking.
ApplicationQuitConfirm = ApplicationQuitConfirm or {}

function ApplicationQuitConfirm.Show()
    GameLogger.Log("ApplicationQuitConfirm.Show")
end

return ApplicationQuitConfirm
