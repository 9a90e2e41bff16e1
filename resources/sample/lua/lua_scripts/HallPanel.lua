-- The hall: the first screen after the login, panel id 2, with its music.
-- Each hook says that it ran; the per-frame ones say so once, on their
-- first frame.
HallPanel = HallPanel or {}

local kHallMusic = "bgm_hall.ogg"

function HallPanel.RegistEvent()
    GameLogger.Log("HallPanel.RegistEvent")
end

function HallPanel.OnShow(panelObj)
    GameLogger.Log("HallPanel.OnShow")
    HallPanel.panelObj = panelObj
    ZQSystem.ZQAudioMgr.instance:PlayMusic(kHallMusic, true, true, false)
    -- No room to sit in yet: the hall stands in for the seat.
    Coins.OnSeated(panelObj)
    Lists.OnHallShown(panelObj)
    GunPanel.OnSeated(panelObj)
    FishKingManager.instance:SetRootPanel(panelObj)
    CommonRankPanel.Open()
end

function HallPanel.Update()
    if not HallPanel.updated then
        HallPanel.updated = true
        GameLogger.Log("HallPanel.Update")
    end
end

function HallPanel.LateUpdate()
    if not HallPanel.lateUpdated then
        HallPanel.lateUpdated = true
        GameLogger.Log("HallPanel.LateUpdate")
    end
end

function HallPanel.OnHide()
    GameLogger.Log("HallPanel.OnHide")
end

function HallPanel.UnRegistEvent()
    GameLogger.Log("HallPanel.UnRegistEvent")
end

return HallPanel
