-- Logs in to the game server named by the server list: logs in with the
-- platform SDK (Facebook), connects through LoginMgr, sends login_openid2
-- with the SDK's open id and token once both are there, and reads its answer.
Login = Login or {}

local LoginCfg = require "LoginCfg"

local kConnectSuccess, kConnectFail, kDisconnect, kError = 1, 2, 3, 7
-- The login platform: Facebook.
Login.kGamePlatform = 4
-- The panel the login answer opens.
Login.kHallPanelId = 2

local function Where()
    return tostring(Login.ip) .. ":" .. tostring(Login.port)
end

function Login.Start()
    local servers = QUpdater.GameServerMgr.instance
    local ip, port = servers.currentIP, tonumber(servers.currentPort or "")
    if not ip or ip == "" or not port then
        GameLogger.LogError("Login: the server list names no game server for environment " ..
                            tostring(servers.serverEnvi) .. "; not connecting")
        return
    end
    Login.ip, Login.port = ip, port
    if not Login.listening then
        EventDispatcher.Regist(LoginMgr.kStateEvent, Login.OnNetState)
        EventDispatcher.Regist("ON_SDK_LOGIN_SUCCESS", Login.OnSdkLogin)
        EventDispatcher.Regist("ON_SDK_LOGIN_FAILED", Login.OnSdkLoginFailed)
        Login.listening = true
    end
    Login.sdkReady, Login.connected = false, false
    GameLogger.Log("Login: platform SDK login")
    PlatformSdkMgr.instance:Login(Login.kGamePlatform)
    GameLogger.Log("Login: connecting to the game server " .. Where())
    LoginMgr.instance:Connect(ip, port)
end

function Login.OnSdkLogin()
    -- The identity stays out of the log.
    GameLogger.Log("Login: platform SDK login succeeded")
    Login.sdkReady = true
    if Login.connected then Login.Send() end
end

function Login.OnSdkLoginFailed(desc, code)
    GameLogger.LogError("Login: platform SDK login failed (ON_SDK_LOGIN_FAILED): " .. tostring(code) .. " " ..
        tostring(desc))
end

function Login.OnNetState(state)
    if state == kConnectSuccess then
        Login.connected = true
        if Login.sdkReady then Login.Send() end
    elseif state == kConnectFail then
        GameLogger.LogError("Login: cannot connect to the game server " .. Where())
    elseif (state == kDisconnect or state == kError) and Login.loggedIn then
        Login.loggedIn = false
        GameLogger.LogWarning("Login: the connection to the game server " .. Where() .. " ended")
    end
end

function Login.Send()
    -- States arrive a frame late: the connection may be gone already.
    local net = ClientNet.instance
    if not net or not net:IsConnected() then
        GameLogger.LogWarning("Login: the connection to the game server " .. Where() .. " is gone; not sending")
        return
    end
    local me = MyInfoMgr.instance
    local openid = me.sdkOpenId or ""
    -- The account and its token stay out of the log.
    GameLogger.Log("Login: login_openid2 request")
    Network.Request("login_openid2", {
        accountPlatform = LoginCfg.accountPlatform,
        phonePlatform = LoginCfg.phonePlatform,
        openid = openid,
        token = me.accessToken or "",
        guest_id = openid,
        login_mode = LoginCfg.login_mode,
    }, Login.OnResponse)
end

function Login.OnResponse(body)
    local code = body.errorCode or -1
    if code ~= 0 then
        GameLogger.LogError("Login: the game server refused the login: errorCode " .. tostring(code) ..
                            ", errorMsg " .. tostring(body.errorMsg or ""))
        return
    end
    local account = body.accountInfo or {}
    Login.loggedIn = true
    LuaFramework.AppConst.UserId = tostring(account.uid or "")
    GameLogger.LogGreen("Login: login_openid2 response, uid " .. tostring(account.uid) .. ", nickname " ..
                        tostring(account.nickname))
    Login.FillPlayer(account)
    EventDispatcher.DispatchEvent("LOGIN_OPENID2_SUCC")
    EventDispatcher.DispatchEvent("GAME_PRELOADER_DESTROY_PANEL")
    PanelMgr.instance:ShowPanelForLua(Login.kHallPanelId, "HallPanel")
    Shop.BuySamples()
    Game.CheckModules()
end

-- The local player as the server knows it; panels follow the announcements
-- of its setters.
function Login.FillPlayer(account)
    local me = MyInfoMgr.instance
    me.uid = tostring(account.uid or "")
    me.nickName = account.nickname or ""
    me.openId = account.openid
    me.gender = account.gender or me.gender
    GameLogger.Log("Player: the local player is uid " .. me.uid .. ", gold " .. tostring(me.gold))
end
