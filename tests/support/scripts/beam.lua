-- Beam hit tests as the scripts run them: positions are {x, y, z} tables;
-- At(sx, sy) (from the test) gives the world point under a screen pixel at
-- depth 10, where a world radius is as many pixels.
local Util = LuaFramework.Util
local Cases = {}

local function hit(sx, sy, r)
    return Util.IsHitRect(At(sx, sy), r)
end

function Cases.straight()
    Util.InitRect({ x = 100, y = 360, z = 99 }, 0, 2)
    eq(Util.halfWidthOnScreen, 20, "half width in pixels")
    eq(Util.xScreenNet, 100, "start x")
    check(hit(500, 360, 5), "on the centre line")
    check(hit(1200, 384, 5), "within r + h of the line, far along")
    check(not hit(500, 400, 5), "beyond r + h of the line")
    check(hit(100, 370, 5), "centred on the start edge")
    check(hit(98, 370, 5), "just behind the edge, inside the half width")
    check(hit(98, 383, 4), "just behind, holding a corner")
    check(not hit(97, 383.5, 4), "just behind, missing the corner")
    check(not hit(90, 360, 5), "further behind than its radius")
    check(not Util.IsHitRect({ x = 0, y = 0, z = -10 }, 5), "behind the camera")

    Util.InitRect({ x = 100, y = 360, z = 0 }, 180, 2)
    check(hit(20, 360, 5), "towards -x, on screen")
    check(not hit(-10, 360, 5), "beyond the left edge by more than its radius")

    Util.InitRect({ x = 640, y = 100, z = 0 }, 90, 1)
    near(Util.A, 1, "A at 90 degrees")
    near(Util.B, 0, "B at 90 degrees")
    check(hit(640, 600, 3), "along +y")
    check(not hit(700, 600, 3), "beside the +y beam")

    -- The statics are the scripts' to change: a narrower screen.
    local w = Util.xScreenW
    eq(w, 1280, "screen width")
    Util.InitRect({ x = 100, y = 360, z = 0 }, 0, 2)
    Util.xScreenW = 300
    check(not hit(500, 360, 5), "off the narrowed screen")
    Util.xScreenW = w
    check(hit(500, 360, 5), "back on screen")
end

function Cases.bending()
    Util.InitRect({ x = 0, y = 0, z = 0 }, 0, 1) -- half width 10: 5 px count
    local p1, p2, p3 = At(100, 100), At(250, 200), At(400, 300)
    check(Util.IsHitTwistRect(At(400, 307), 3, { p3 }, 0, {}), "a single point is tested")
    check(not Util.IsHitTwistRect(At(400, 309), 3, { p3 }, 0, {}), "out of reach of the single point")
    check(Util.IsHitTwistRect(At(100, 105), 3, { p1, p3 }, 0, {}), "two points: the first is tested")
    check(not Util.IsHitTwistRect(At(400, 300), 3, { p1, p3 }, 0, {}), "two points: the last is not")
    check(Util.IsHitTwistRect(At(250, 200), 3, { p1, p2, p3 }, 0, {}), "the midpoint")
    check(not Util.IsHitTwistRect(At(250, 200), 3, {}, 0, {}), "an empty list is never hit")
    check(not Util.IsHitTwistRect({ x = 0, y = 0, z = -10 }, 3, { p1 }, 0, {}), "behind the camera")
end

return Cases
