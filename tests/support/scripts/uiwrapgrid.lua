-- A list script over a wrap grid: it fills each item from its real index
-- (a button whose click reports the entry) and records what it was asked.
local Util = LuaFramework.Util
local Cases = {}

function Cases.init(grid)
    filled, finished, clicked = {}, 0, {}
    grid.onInitializeItem = UIWrapGrid.OnInitializeItem(function(item, wrapIndex, realIndex)
        filled[#filled + 1] = realIndex
        local btn = Util.GetOrAddComponent(item, "UIButtonEx")
        btn.onBtnClick = function(obj) clicked[#clicked + 1] = realIndex end
    end)
    grid.onInitializeItemFinished = UIWrapGrid.OnInitializeItemFinished(function() finished = finished + 1 end)
    grid.maxIndex = 49
    eq(grid.rowCount * grid.colCount, 6, "the grid's slots")
end

function Cases.filled(want, wantFinished)
    local sorted = {}
    for i, v in ipairs(filled) do sorted[i] = v end
    table.sort(sorted)
    eq(table.concat(sorted, ","), want, "entries filled so far")
    eq(finished, wantFinished, "the finished callback")
end

function Cases.clicked(want)
    eq(table.concat(clicked, ","), want, "clicked entries")
end

return Cases
