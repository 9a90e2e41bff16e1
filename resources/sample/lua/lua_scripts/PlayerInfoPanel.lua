-- The player information screen the common UI asks for; the sample only says
-- which player was asked for.
PlayerInfoPanel = PlayerInfoPanel or {}

function PlayerInfoPanel.ReqShow(obj, uid)
    GameLogger.Log("PlayerInfoPanel.ReqShow: " .. tostring(uid))
end

return PlayerInfoPanel
