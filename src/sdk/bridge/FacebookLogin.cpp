#include "sdk/bridge/FacebookLogin.h"

#include "engine/android/SocialSdks.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/DateTime.h"
#include "foundation/log/GameLogger.h"
#include "sdk/bridge/SdkSettings.h"

namespace client {

using engine::android::FacebookSdk;
using engine::android::LineSdk;

std::string FacebookLoginResult::ToString() const {
    return "ret: " + std::to_string(code) + "\nplayerId: " + playerId + "\nplayerLevel: " +
           std::to_string(playerLevel) + "\nplayerSSign: " + playerSSign;
}

namespace {
FacebookLogin g_facebook;
LineLogin g_line;
}  // namespace

FacebookLogin& FacebookLogin::instance() {
    if (!g_facebook.inited_) g_facebook.Init();
    return g_facebook;
}

void FacebookLogin::Init() {
    if (inited_) return;
    inited_ = true;
    if (scheme_.empty()) scheme_ = OrbSdk::SdkSettings::Get().urlScheme;
    GameLogger::Log("FB init call");
    FacebookSdk::Init([this] {
        GameLogger::Log("FBID:" + OrbSdk::SdkSettings::Get().facebookAppId);
        GameLogger::Log(std::string("FBInit:") + (FacebookSdk::IsInitialized() ? "True" : "False"));
        deferredLink_.reset();
        FacebookSdk::FetchDeferredAppLinkData([this](const std::optional<engine::android::FacebookAppLink>& link) {
            if (!link) {
                OnDeferredAppLink(std::nullopt);
                return;
            }
            OnDeferredAppLink(link->targetUrl);
        });
    });
}

void FacebookLogin::OnDeferredAppLink(const std::optional<std::string>& targetUrl) {
    GameLogger::Log("AppLinkResult: " + targetUrl.value_or(""));
    if (!targetUrl || targetUrl->empty() || scheme_.empty()) return;
    const std::string prefix = scheme_ + "://";
    if (targetUrl->compare(0, prefix.size(), prefix) != 0) return;
    deferredLink_ = targetUrl->substr(prefix.size());
    if (engine::Prefs::HasKey(kInstallRefKey) || deferredLink_->empty()) return;
    engine::Prefs::SetString(kInstallRefKey, *deferredLink_);
    engine::Prefs::Save();
}

void FacebookLogin::Login(OrbSdk::ISdkLoginParams*, SocialLoginDone done) {
    GameLogger::Log("FacebookSdkAndroid.Login");
    auto token = FacebookSdk::CurrentAccessToken();
    if (token && token->expiresAtMs > engine::UnixMillisecondsNow()) {
        Refresh(std::move(done), true);
        return;
    }
    LogIn(std::move(done));
}

void FacebookLogin::RefreshToken(SocialLoginDone done) {
    Refresh(std::move(done), false);
}

void FacebookLogin::Refresh(SocialLoginDone done, bool logInOnFailure) {
    GameLogger::Log("fb refresh token");
    FacebookSdk::RefreshCurrentAccessToken([this, done, logInOnFailure](const engine::android::FacebookAnswer& a) {
        GameLogger::Log("OnAutoLogin:   result:" + a.error.value_or("<null>") +
                        "  |Cancelled:" + (a.cancelled ? "True" : "False"));
        if (!a.error && !a.cancelled && FacebookSdk::CurrentAccessToken()) {
            OnLoginAnswer(std::nullopt, false, done);
            return;
        }
        if (logInOnFailure) {
            LogIn(done);
            return;
        }
        FacebookLoginResult r;
        r.code = 1;
        r.message = a.error.value_or("the session was not refreshed");
        if (done) done(r);
    });
}

void FacebookLogin::LogIn(SocialLoginDone done) {
    GameLogger::Log("fb call login" + OrbSdk::SdkSettings::Get().facebookAppId);
    GameLogger::Log(std::string("fb") + (FacebookSdk::IsInitialized() ? "True" : "False"));
    FacebookSdk::LogInWithReadPermissions({"public_profile"}, [this, done](const engine::android::FacebookAnswer& a) {
        OnLoginAnswer(a.error, a.cancelled, done);
    });
}

void FacebookLogin::OnLoginAnswer(const std::optional<std::string>& error, bool cancelled,
                                  const SocialLoginDone& done) {
    FacebookLoginResult r;
    if (error) {
        r.message = *error;
        r.code = 1;
        if (!cancelled) FacebookSdk::LogOut();
    } else if (cancelled) {
        r.cancelled = true;
        r.code = 2;
    } else if (auto token = FacebookSdk::CurrentAccessToken()) {
        r.code = 0;
        r.openId = token->userId;
        r.token = token->tokenString;
    } else {
        r.code = 1;
        r.message = "no access token";
    }
    GameLogger::Log("On FacebookSdkAndroid Login: " + r.ToString());
    if (done) done(r);
}

void FacebookLogin::Logout() {
    FacebookSdk::LogOut();
}

void FacebookLogin::ResetForTest() {
    g_facebook.inited_ = false;
    g_facebook.deferredLink_.reset();
    g_facebook.scheme_.clear();
}

LineLogin& LineLogin::instance() {
    if (!g_line.inited_) g_line.Init();
    return g_line;
}

void LineLogin::ResetForTest() {
    g_line.inited_ = false;
}

void LineLogin::Init() {
    if (inited_) return;
    inited_ = true;
    GameLogger::Log("Line init call");
    const std::string channel = OrbSdk::SdkSettings::Get().lineChannelId;
    LineSdk::Setup(channel, "");
    GameLogger::Log("LineAppID:" + channel);
}

void LineLogin::Login(OrbSdk::ISdkLoginParams*, SocialLoginDone done) {
    GameLogger::Log("LineSdKMoblie.Login");
    Refresh(std::move(done), true);
}

void LineLogin::RefreshToken(SocialLoginDone done) {
    Refresh(std::move(done), false);
}

void LineLogin::Refresh(SocialLoginDone done, bool logInOnFailure) {
    LineSdk::RefreshAccessToken([this, done, logInOnFailure](const engine::android::LineAnswer& refreshed) {
        GameLogger::Log("LineLogin Reply");
        if (!refreshed.ok) {
            GameLogger::Log("_refresh_token resultErr");
            if (logInOnFailure) {
                LogIn(done);
                return;
            }
            LineLoginResult r;
            r.code = 1;
            r.message = refreshed.errorMessage;
            if (done) done(r);
            return;
        }
        GameLogger::Log("LineLogin OK");
        auto r = std::make_shared<LineLoginResult>();
        r->code = 0;
        r->token = refreshed.accessToken;
        GameLogger::Log("LineLogintoken:***");
        LineSdk::GetProfile([r, done](const engine::android::LineAnswer& profile) {
            if (profile.ok) {
                r->openId = profile.userId;
                GameLogger::Log("LineLogin openId:" + r->openId);
            } else {
                // A token without the account it belongs to is no login.
                GameLogger::Log("LineLogin resultProfileErr");
                r->code = 1;
                r->message = profile.errorMessage.empty() ? "no profile" : profile.errorMessage;
                r->token.clear();
            }
            if (done) done(*r);
        });
    });
}

void LineLogin::LogIn(SocialLoginDone done) {
    LineSdk::Login({}, [done](const engine::android::LineAnswer& a) {
        LineLoginResult r;
        if (a.ok) {
            r.code = 0;
            r.openId = a.userId;
            r.token = a.accessToken;
            GameLogger::Log("Line._login openId:" + r.openId);
            GameLogger::Log(" token:***");
        } else {
            r.code = 1;
            r.message = a.errorMessage;
            GameLogger::Log("Line._login err msg:" + a.errorMessage);
        }
        if (done) done(r);
    });
}

void LineLogin::Logout() {
    LineSdk::Logout(nullptr);
}

}  // namespace client
