-- What the login sends besides the account: the platform and mode of a
-- guest login from this client.
LoginCfg = {
    accountPlatform = "guest",
    phonePlatform = 0,
    login_mode = 0,
}
return LoginCfg
