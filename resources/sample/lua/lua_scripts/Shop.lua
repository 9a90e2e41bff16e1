-- The shop: buys products through the platform SDK, by the store (Google
-- Play) or by the Kirip channel's payment page. After the login the sample
-- buys its two sample products once, one by each route.
Shop = Shop or {}

Shop.kSampleGoogleProduct = 1001
Shop.kSampleKiripProduct = 2001
Shop.kSampleKiripChannel = "kirip_web"

local function Report(route, result)
    if result.isOk then
        GameLogger.LogGreen("Shop: " .. route .. " purchase done, isOk true")
    elseif result.needShowDesc or result.descStr == "" then
        GameLogger.LogError("Shop: " .. route .. " purchase failed")
    else
        GameLogger.LogError("Shop: " .. route .. " purchase failed: " .. result.descStr)
    end
end

function Shop.BuyGoogle(product, diamond, done)
    GameLogger.Log("Shop: GooglePay product " .. tostring(product))
    PlatformSdkMgr.instance:GooglePay(product, diamond, "{}", "", function(result)
        Report("GooglePay", result)
        if done then done(result) end
    end)
end

function Shop.BuyKirip(product, diamond, channel, done)
    GameLogger.Log("Shop: KiripPay product " .. tostring(product))
    PlatformSdkMgr.instance:KiripPay(product, diamond, "{}", channel, "", function(result)
        Report("KiripPay", result)
        if done then done(result) end
    end)
end

function Shop.BuySamples()
    if Shop.samplesBought then return end
    Shop.samplesBought = true
    Shop.BuyGoogle(Shop.kSampleGoogleProduct, 60, function()
        Shop.BuyKirip(Shop.kSampleKiripProduct, 120, Shop.kSampleKiripChannel)
    end)
end

return Shop
