-- A list script over a recycling scroll view and a loop list: it fills the
-- view with text rows, records what was bound and clicked, and takes the
-- loop list's clicks by index.
local Cases = {}

function Cases.fill(view)
    bound, clicked, clickArgs, loopClicked = {}, {}, -1, {}
    eq(BaseScrollView.SPARE_ITEM_COUNT, 3, "spare items")
    view.onUpdateItem = function(item)
        bound[#bound + 1] = item.Data
    end
    view.OnItemClickHandler = BaseScrollView.OnItemClickDelegate(function(item, args)
        clicked[#clicked + 1] = item
        clickArgs = #args
    end)
    local rows = {}
    for i = 1, 20 do
        rows[i] = "row " .. i
    end
    view:updateListData(rows, "TextScrollItem")
    eq(#view.ItemList, 8, "the pool")
    eq(table.concat(bound, ","), "row 1,row 2,row 3,row 4,row 5,row 6,row 7,row 8", "rows bound")
    eq(view.IsEndData, false, "more rows than the pool")
    -- Bad calls change nothing.
    view:updateListData(nil, "TextScrollItem")
    view:updateListData(rows, "NoSuchItem")
    eq(#view.ItemList, 8, "the pool after bad calls")
end

function Cases.loop(loop)
    loop.onItemClickCb = function(item, index)
        loopClicked[#loopClicked + 1] = index
    end
    loop:Init(true)
    loop:UpdateListItem(20)
    eq(#loop:GetItemList(), 8, "the loop list's items")
end

-- The second row of the pool was clicked, once.
function Cases.clicked(view, wantLoop)
    eq(#clicked, 1, "rows clicked")
    eq(clicked[1], view.ItemList[2], "the row clicked")
    eq(clickArgs, 0, "the click's arguments")
    eq(table.concat(loopClicked, ","), wantLoop, "loop items clicked")
end

return Cases
