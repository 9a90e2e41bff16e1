-- The hall's small shows and lists. When the hall shows, the count-down
-- (3, 2, 1, then "Go!") and the ready-go run over it, one after the other,
-- and a wrap grid of fifty entries is filled from its six items.
Lists = Lists or {}

local kEntries = 50

function Lists.OnHallShown(parent)
    if Lists.shown then
        return
    end
    Lists.shown = true
    GameLogger.Log("Lists: count-down from 3")
    LuaFramework.Util.ShowCountDownAnimation(parent, 3, function()
        GameLogger.Log("Lists: count-down ended")
        LuaFramework.Util.ShowReadyGoAnimation(parent, function() GameLogger.Log("Lists: ready-go ended") end)
    end, "Go!")

    local list = ResourceManager.instance:InstantiateSceneObject(2103)
    if list == nil then
        GameLogger.LogError("Lists: no wrap grid list")
        return
    end
    local grid = LuaFramework.Util.GetComponentInChildren(list, "UIWrapGrid")
    local filled = {}
    grid.onInitializeItem = UIWrapGrid.OnInitializeItem(function(item, wrapIndex, realIndex)
        filled[#filled + 1] = realIndex
    end)
    grid.onInitializeItemFinished = UIWrapGrid.OnInitializeItemFinished(function()
        table.sort(filled)
        GameLogger.Log("Lists: wrap grid filled entries " .. table.concat(filled, ",") .. " of " .. kEntries)
    end)
    grid.maxIndex = kEntries - 1
end
