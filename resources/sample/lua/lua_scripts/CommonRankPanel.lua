-- The rank panel's data side: after the login it listens for completed
-- lists and asks for the gold ranking; each list it is handed is logged.
CommonRankPanel = CommonRankPanel or {}

function CommonRankPanel.Open()
    GameRankMgr.ins:RankEventRegist()
    GameRankMgr.ins:updateRichRank()
end

function CommonRankPanel.Close()
    GameRankMgr.ins:RankEventUnRegist()
end

function CommonRankPanel.TabInfoParase(list, tab)
    GameLogger.Log("Rank: " .. #list .. " rows for " .. tab)
end

return CommonRankPanel
