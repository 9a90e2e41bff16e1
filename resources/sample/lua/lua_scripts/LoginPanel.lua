-- The login screen, panel id 1: shown again when the connection is lost and
-- the client logs in anew. Each hook says that it ran.
LoginPanel = LoginPanel or {}

function LoginPanel.RegistEvent()
    GameLogger.Log("LoginPanel.RegistEvent")
end

function LoginPanel.OnShow(panelObj)
    GameLogger.Log("LoginPanel.OnShow")
end

function LoginPanel.OnHide()
    GameLogger.Log("LoginPanel.OnHide")
end

function LoginPanel.UnRegistEvent()
    GameLogger.Log("LoginPanel.UnRegistEvent")
end

return LoginPanel
