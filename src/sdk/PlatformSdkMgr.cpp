#include "sdk/PlatformSdkMgr.h"

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/runtime/DateTime.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "sdk/JavaCallRecord.h"

namespace client {

PlatformSdkMgr& PlatformSdkMgr::instance() {
    static PlatformSdkMgr s;
    return s;
}

// The SDK service modules come with the Java-side bridge; starting them is
// a no-op here.
void PlatformSdkMgr::InitSdk() {
    sdkInited_ = true;
}

void PlatformSdkMgr::InitAdsSDK() {
    adsInited_ = true;
}

std::string PlatformSdkMgr::GetDeviceUniqueId() {
    GameLogger::Log("GetDeviceUniqueId");
    return engine::Application::deviceUniqueIdentifier();
}

void PlatformSdkMgr::OpenUrl(const std::string& link) {
    engine::Application::OpenURL(link);
}

void PlatformSdkMgr::OpenSdkUpdate(const std::string& address) {
    JavaCallRecord::Add("PlatformSdkMgr", "OpenSdkUpdate", address);
}

void PlatformSdkMgr::OnLoginSuccess(const SdkLoginResult& login) {
    MyInfoMgr& me = MyInfoMgr::instance();
    me.SetOpenKey(login.openKey);
    me.SetPf(login.pf);
    me.SetPfKey(login.pfKey);
    me.SetSdkOpenId(login.sdkOpenId);
    me.SetAccessToken(login.accessToken);
    me.SetRefreshToken(login.refreshToken);
    me.SetNickName(login.nickName);
    me.SetGender(login.gender);
    me.SetHeadUrl(login.headUrl);
    if (login.tokenExpiresAtMs >= 0)
        GData::Set(GDataType::SdkLoginGetTokenTime, std::to_string(login.tokenExpiresAtMs));
}

void PlatformSdkMgr::OnLogout() {
    MyInfoMgr& me = MyInfoMgr::instance();
    me.SetAccessToken(std::string());
    me.SetRefreshToken(std::string());
    me.SetOpenId(std::string());
    me.ClearLoacalRefreshToken();
}

std::string PlatformSdkMgr::GetTokenForLogin() {
    MyInfoMgr& me = MyInfoMgr::instance();
    std::int64_t expiry = -1;
    try {
        expiry = std::stoll(GData::Get(GDataType::SdkLoginGetTokenTime, "-1"));
    } catch (const std::exception&) {
        GameLogger::LogError("PlatformSdkMgr: the stored token expiry is not a number; the token is cleared");
        expiry = 0;
    }
    if (expiry >= 0 && engine::UnixMillisecondsNow() > expiry) me.ClearLoacalRefreshToken();
    return me.GetLocalRefreshToken();
}

}  // namespace client
