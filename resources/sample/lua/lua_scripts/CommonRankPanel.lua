-- The rank panel: after the login it listens for completed lists and asks
-- for the gold ranking; each list it is handed fills its recycling list of
-- text rows, one a player.
CommonRankPanel = CommonRankPanel or {}

local kListTemplate = 2104

function CommonRankPanel.Open()
    GameRankMgr.ins:RankEventRegist()
    GameRankMgr.ins:updateRichRank()
end

function CommonRankPanel.Close()
    GameRankMgr.ins:RankEventUnRegist()
end

-- The panel's list, made on the first list handed to it.
local function RankList()
    if CommonRankPanel.list == nil then
        local obj = ResourceManager.instance:InstantiateSceneObject(kListTemplate)
        if obj == nil then
            GameLogger.LogError("Rank: no rank list")
            return nil
        end
        CommonRankPanel.list = LuaFramework.Util.GetComponentInChildren(obj, "BaseScrollView")
    end
    return CommonRankPanel.list
end

function CommonRankPanel.TabInfoParase(list, tab)
    GameLogger.Log("Rank: " .. #list .. " rows for " .. tab)
    local view = RankList()
    if view == nil then
        return
    end
    local rows = {}
    for i, row in ipairs(list) do
        local name = row.userInfo ~= nil and row.userInfo.nickname or "-"
        rows[i] = row.rank .. ". " .. name .. " " .. row.score
    end
    view:updateListData(rows, "TextScrollItem")
end

return CommonRankPanel
