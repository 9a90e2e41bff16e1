#include "sdk/bridge/SdkLoginService.h"

#include "foundation/log/GameLogger.h"
#include "sdk/game/PlatformSdkMgr.h"
#include "startup/res/ParamMgr.h"

namespace client::OrbSdk {

void SdkLoginService::Login(ISdkLoginParams* params, LoginType type, LoginDone done) {
    current_ = type;
    if (type == LoginType::Line) {
        line_->Login(params, [this, done](const FacebookLoginResult& r) {
            OnFinish("OrbLogin.OnLineFinish", LoginType::Line, r, done);
        });
    } else if (type == LoginType::Facebook) {
        facebook_->Login(params, [this, done](const FacebookLoginResult& r) {
            OnFinish("OrbLogin.OnFacebookLoginFinish", LoginType::Facebook, r, done);
        });
    }
}

void SdkLoginService::RefreshToken(LoginType type, LoginDone done) {
    IFacebookLogin* wrapper = type == LoginType::Facebook ? facebook_
                              : type == LoginType::Line   ? line_
                                                          : nullptr;
    if (!wrapper) return;
    wrapper->RefreshToken([done](const FacebookLoginResult& r) {
        if (done) done(r);
    });
}

void SdkLoginService::OnFinish(const char* logLine, LoginType type, const ISdkLoginResult& result,
                               const LoginDone& done) {
    GameLogger::Log(logLine);
    current_ = result.code == 0 ? type : LoginType::None;
    // A listener that throws must not cost the caller its answer; the
    // exception is logged here, at the SDK's callback, and goes no further.
    try {
        LoginFinished.Raise(result);
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
    if (done) done(result);
}

void SdkLoginService::Logout() {
    if (current_ == LoginType::None) return;
    const LoginType was = current_;
    current_ = LoginType::None;
    (was == LoginType::Facebook ? facebook_ : line_)->Logout();
    LoggedOut.Raise();
}

void SdkLoginService::OpenSdkUpdate(std::function<void(bool, std::int32_t)>, const std::string& url) {
    OpenUpdatePage(url);
}

void SdkLoginService::OpenUpdatePage(const std::string& url) {
    PlatformSdkMgr::instance().OpenUrl(url.empty() ? GameDef::s_offiicialUrl() : url);
}

SdkUserRecord& SdkUserInfoService::UserRecord() {
    if (!record_) record_.emplace();
    return *record_;
}

void SdkUserInfoService::OnLoginFinished(const ISdkLoginResult& result) {
    UserRecord();
    if (result.code != 0) return;
    openId_ = result.openId;
    token_ = result.token;
    record_->openId = result.openId;
}

void SdkUserInfoService::OnLoggedOut() {
    UserRecord();
    openId_.reset();
    token_.reset();
    record_->openId.clear();
}

void SdkUserInfoService::OnLocation(const ISdkLocationResult* r) {
    if (!r || r->code != 0) return;
    auto info = std::make_shared<SdkLocationInfo>();
    info->longitude = r->longitude;
    info->latitude = r->latitude;
    info->city = r->city;
    info->country = r->country;
    info->province = r->province;
    info->cityCode = r->cityCode;
    info->distance = 0;
    UserRecord().location = std::move(info);
}

}  // namespace client::OrbSdk
