-- A list script filling a recycling grid: it records each row it is asked
-- to fill, in order.
local Util = LuaFramework.Util
local Cases = {}

function Cases.init(grid, items)
    filled = {}
    for _, item in ipairs(items) do Util.AddDragScrollView(item) end
    grid:InitGrid(10, function(item, row) filled[#filled + 1] = row end)
    eq(table.concat(filled, ","), "0,1,2,3", "the first rows are filled at once")
end

function Cases.filled(want)
    eq(table.concat(filled, ","), want, "rows filled so far")
end

return Cases
