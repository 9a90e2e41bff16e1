-- The cannons' places, one node per chair (0 to 5) on the seat's side of the
-- screen, for whatever flies to a player's gun.
GunPanel = GunPanel or {}

-- Where the guns sit on the 1280 x 720 screen: chairs 0 to 2 at the bottom,
-- 3 to 5 at the top.
local kGuns = {
    [0] = { x = -400, y = -320 }, [1] = { x = 0, y = -320 }, [2] = { x = 400, y = -320 },
    [3] = { x = 400, y = 320 }, [4] = { x = 0, y = 320 }, [5] = { x = -400, y = 320 },
}

function GunPanel.OnSeated(parent)
    if GunPanel.guns then
        return
    end
    GunPanel.guns = {}
    for chair = 0, 5 do
        local at = kGuns[chair]
        GunPanel.guns[chair] = CommonUi.CreateWidget(parent, "Gun" .. chair, { x = at.x, y = at.y, z = 0 })
    end
end

function GunPanel.GetGunTrans(chair)
    return GunPanel.guns and GunPanel.guns[chair]
end

-- The gun's place on the 1280 x 720 screen, in pixels from the bottom left.
function GunPanel.GetGunScreenPos(chair)
    local at = kGuns[chair] or kGuns[1]
    return { x = 640 + at.x, y = 360 + at.y, z = 0 }
end
