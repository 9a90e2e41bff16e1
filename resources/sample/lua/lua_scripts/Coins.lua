-- The seats' coin icons and a coin flight to them. Once seated the four seat
-- icons are made and handed to the fly coins ("SET_COIN_ICON_TRANS" for
-- chairs 1 to 4, "SET_JIANGQUAN_ICON_TRANS" for the voucher icon). The first
-- fish on the table then pays chair 2 a win of five coins: a line when it is
-- thrown and one when its last coin has landed.
Coins = Coins or {}

local kGold = 0
-- Where the seats' icons sit on the 1280 x 720 screen, chairs 1 to 4.
local kSeatIcons = {
    { x = -400, y = -300 }, { x = 400, y = -300 }, { x = 400, y = 300 }, { x = -400, y = 300 },
}

function Coins.OnSeated(parent)
    if Coins.icons then
        return
    end
    Coins.icons = {}
    for chair, at in ipairs(kSeatIcons) do
        local icon = CommonUi.CreateWidget(parent, "SeatCoinIcon" .. chair, { x = at.x, y = at.y, z = 0 })
        Coins.icons[chair] = icon
        EventDispatcher.DispatchEvent("SET_COIN_ICON_TRANS", chair, icon, kGold)
    end
    local voucher = CommonUi.CreateWidget(parent, "VoucherIcon", { x = 0, y = -300, z = 0 })
    EventDispatcher.DispatchEvent("SET_JIANGQUAN_ICON_TRANS", voucher)
    GameLogger.Log("Coins: seat icons set for chairs 1 to 4")
end

function Coins.OnLanded(chair, multiple, gold)
    GameLogger.Log("Coins: chair " .. tostring(chair) .. " landed its win, multiple " .. tostring(multiple) ..
                   ", gold " .. tostring(gold))
end

function Coins.OnFishCreate(id, guid)
    if not Coins.icons or Coins.thrown then
        return
    end
    Coins.thrown = true
    GameLogger.Log("Coins: chair 2 wins 500 from fish " .. tostring(guid) .. ", 5 coins")
    FlyCoinMgr.instance:CreateFlyCoin(2, false, { x = 0, y = 0, z = 0 }, 5, 10, 500, Coins.OnLanded)
end

if not Coins.listening then
    EventDispatcher.Regist("ON_MONSTER_CREATE", Coins.OnFishCreate)
    Coins.listening = true
end
