-- Hit detection as the scripts use it: Obj(name, sx, sy) (from the test)
-- makes an object under a screen pixel at depth 10, where a fish of world
-- radius 0.2 is a 20 px circle.
local Cases = {}

function Cases.register()
    local m = ColliderManager.instance
    m:AddFish(Obj("fish", 640, 360), 0.2)
    Hits = {}
    m:AddBullet(Obj("bullet", 640, 360), 100, 600, HitedCallBack(function(list)
        for _, t in ipairs(list) do Hits[#Hits + 1] = NameOf(t) end
    end))
    eq(m.NumberOfTarget, 1, "fish registered")
    eq(m.NumberOfBullet, 1, "bullet registered")
    eq(m:CatchFishUseOneNet(Obj("net", 1200, 700), 10), nil, "nothing under the net: nil")
    local caught = m:CatchFishUseOneNet(Obj("net2", 640, 360), 10)
    eq(#caught, 1, "one fish under the net")
    eq(NameOf(caught[1]), "fish", "its node")
end

function Cases.delivered()
    eq(#Hits, 1, "one hit delivered to the script")
    eq(Hits[1], "fish", "the fish's node")
end

function Cases.badInput()
    local m = ColliderManager.instance
    m:AddFish(nil, 1)
    m:AddBullet(Obj("b2", 1, 1), -1, 5, nil)
    eq(m:CatchFishUseTwistLaserNet({}, 5), nil, "empty point list: nil")
    eq(m:CatchFishUseLaserNet(nil, 0, 5), nil, "null origin: nil")
    eq(m.NumberOfBullet, 1, "nothing more registered")
    eq(m.NumberOfTarget, 1, "nothing more registered")
end

return Cases
