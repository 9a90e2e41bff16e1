-- The hall's small shows and lists. When the hall shows, the count-down
-- (3, 2, 1, then "Go!") and the ready-go run over it, one after the other,
-- and a wrap grid of fifty entries is filled from its six items, a
-- recycling list of thirty friends from eight rows and a loop list of
-- forty entries from its eight items.
Lists = Lists or {}

local kEntries = 50
local kFriends = 30
local kLoopEntries = 40

-- The component of a list made from its template; nil, logged, without one.
local function ListComponent(id, typeName, what)
    local list = ResourceManager.instance:InstantiateSceneObject(id)
    if list == nil then
        GameLogger.LogError("Lists: no " .. what)
        return nil
    end
    local component = LuaFramework.Util.GetComponentInChildren(list, typeName)
    if component == nil then
        GameLogger.LogError("Lists: no " .. typeName .. " in the " .. what)
    end
    return component
end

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

    local grid = ListComponent(2103, "UIWrapGrid", "wrap grid list")
    if grid == nil then
        return
    end
    local filled = {}
    grid.onInitializeItem = UIWrapGrid.OnInitializeItem(function(item, wrapIndex, realIndex)
        filled[#filled + 1] = realIndex
    end)
    grid.onInitializeItemFinished = UIWrapGrid.OnInitializeItemFinished(function()
        table.sort(filled)
        GameLogger.Log("Lists: wrap grid filled entries " .. table.concat(filled, ",") .. " of " .. kEntries)
    end)
    grid.maxIndex = kEntries - 1
    Lists.ShowFriends()
    Lists.ShowLoopList()
end

-- The recycling list: text rows bound as they come into view; a click on a
-- row is logged.
function Lists.ShowFriends()
    local view = ListComponent(2104, "BaseScrollView", "recycling list")
    if view == nil then
        return
    end
    local friends = {}
    for i = 1, kFriends do
        friends[i] = "friend " .. i
    end
    local bound = 0
    view.onUpdateItem = function(item)
        bound = bound + 1
    end
    view.OnItemClickHandler = BaseScrollView.OnItemClickDelegate(function(item, args)
        GameLogger.Log("Lists: a friend row was clicked")
    end)
    view:updateListData(friends, "TextScrollItem")
    GameLogger.Log("Lists: recycling list shows " .. #view.ItemList .. " rows for " .. kFriends ..
        " friends, " .. bound .. " bound")
end

-- The loop list in its window mode: the items take the entries in view.
function Lists.ShowLoopList()
    local loop = ListComponent(2105, "LoopScrollView", "loop list")
    if loop == nil then
        return
    end
    local shown = {}
    loop.onItemChangeCb = function(item, index)
        shown[#shown + 1] = index
        if #shown == 7 then
            table.sort(shown)
            GameLogger.Log("Lists: loop list shows entries " .. table.concat(shown, ",") .. " of " .. kLoopEntries)
        end
    end
    loop:Init(true)
    -- The template's items start shown under their own names: hidden first,
    -- each is handed its entry as the window takes it.
    loop:UpdateListItemAppend(0)
    loop:UpdateListItemAppend(kLoopEntries)
end
