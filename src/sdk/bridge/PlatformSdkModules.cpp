/*
 * Carries out the platform modules that the game calls for login, location, sharing, user info,
 * web pages and payment. Location, user info, login and payment forward to a service pointer in
 * SdkFacade, test it for null first, and deal with the answer in a callback that turns it into
 * what the game expects. The location module also keeps its last result and announces it through
 * the event dispatcher, and the login module keeps a busy flag. In the base classes the pay and ad
 * routes throw, while the user info query only logs.
 */
#include "sdk/bridge/PlatformSdkModules.h"

#include <stdexcept>

#include "combat/table/MyInfoMgr.h"
#include "engine/android/SocialSdks.h"
#include "engine/core/Application.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/bridge/SdkPay.h"
#include "ui/panels/CommonUi.h"

namespace client::OrbSdk {

// The callback is dropped, so a caller that reaches this default gets a log line and no answer.
void BasePlatfromSdkUserInfo::QueryMyInfo(GamePlatform, std::function<void(const SdkUserRecord&)>) {
    GameLogger::Log("BasePlatfromSdkUserInfo.QueryMyInfo VirtualFuncOnly");
}

// The callback is not used: a platform without this route fails with an exception at the call, not
// with a pay result.
void BasePlatformSdkPay::GooglePay(std::int32_t, std::int32_t, const std::string&, const std::string&, Done) {
    throw std::logic_error("BasePlatformSdkPay.GooglePay: not supported");
}

void BasePlatformSdkPay::KiripPay(std::int32_t, std::int32_t, const std::string&, const std::string&,
                                  const std::string&, Done) {
    throw std::logic_error("BasePlatformSdkPay.KiripPay: not supported");
}

void BasePlatformSdkAds::ShowAd(AdType, std::function<void(std::int32_t)>) {
    throw std::logic_error("BasePlatformSdkAds.ShowAd: not supported");
}

namespace Nerio {

void OrbSdkPlatformSdkCore::Init() {
    SdkFacade::Init();
}

// ---- location ----

OrbSdkPlatformSdkLbs::~OrbSdkPlatformSdkLbs() {
    // The handler registered in Init captures this, so it has to go before the object does. The
    // one built here carries the same owner and name, with no function.
    if (subscribed_)
        EventDispatcher::instance().UnRegist("RELOGIN", MyEventHandler::Lambda(this, "Reset", nullptr));
}

void OrbSdkPlatformSdkLbs::Init() {
    Reset();
    // Init may run again: each run restores the default result, but the handler is registered only
    // the first time.
    if (subscribed_) return;
    subscribed_ = true;
    EventDispatcher::instance().Regist(
        "RELOGIN", MyEventHandler::Lambda(this, "Reset", [this](const engine::ValueList&) { Reset(); }));
}

// Assigning a fresh result drops the coordinates, flags and texts of the last answer. The three
// place names then start as localised strings, so result() has names to show before a location
// arrives.
void OrbSdkPlatformSdkLbs::Reset() {
    result_ = LbsLocationInfoResult{};
    result_.country = I18NS::GetStr(157);
    result_.province = I18NS::GetStr(158);
    result_.city = I18NS::GetStr(159);
}

void OrbSdkPlatformSdkLbs::QueryMyLocation() {
    GameLogger::LogGreen("QueryMyLocation");
    // Without a service no event is sent either, so a listener must not count on
    // ON_SDK_QUERY_MY_LOCATION_INFO following each query.
    if (!SdkFacade::location) {
        GameLogger::Log("not use Amap sdk");
        return;
    }
    // A player without a uid is passed as an empty string. The callback reaches the module through
    // this, so the module has to live until the answer comes.
    SdkFacade::location->QueryMyLocation(true, MyInfoMgr::instance().uid().value_or(""),
                                         [this](const ISdkLocationResult* r) { OnLocation(r); });
}

void OrbSdkPlatformSdkLbs::OnLocation(const ISdkLocationResult* r) {
    if (!r) {
        GameLogger::LogError("LbsLocationInfoResult.Parse Error, null == res ");
    } else {
        result_.longitude = r->longitude;
        result_.latitude = r->latitude;
        result_.country = r->country;
        result_.province = r->province;
        result_.city = r->city;
        result_.cityCode = r->cityCode;
        result_.needShowDesc = true;
        // Success is decided by the answer to the upload and not by the coordinates, which are
        // stored either way. Upload code 0 leads to a true event; another code leads to a tip with
        // the upload's message and a false event.
        if (r->uploadResult) {
            result_.isOk = r->uploadResult->code == 0;
            result_.descStr = r->uploadResult->message.value_or("");
        } else {
            result_.isOk = false;
            GameLogger::Log("Lbs null == res.uploadRes");
            // Turning the flag off keeps this case quiet: isOk is false as well, so neither branch
            // below runs and the game gets no tip and no event.
            result_.needShowDesc = false;
            result_.descStr = "Lbs, null == res.uploadRes";
        }
    }
    GameLogger::LogGreen("On QueryMyLocation cb\n" + result_.ToString());
    // Listeners receive a shared copy, so a later answer or Reset does not change the result they
    // hold.
    auto shared = std::make_shared<LbsLocationInfoResult>(result_);
    if (result_.isOk) {
        EventDispatcher::instance().DispatchEvent("ON_SDK_QUERY_MY_LOCATION_INFO",
                                                  {true, engine::Value::Native(shared)});
    } else if (result_.needShowDesc) {
        CommonUi::CreateFlyTips(result_.descStr);
        EventDispatcher::instance().DispatchEvent("ON_SDK_QUERY_MY_LOCATION_INFO",
                                                  {false, engine::Value::Native(shared)});
    }
}

void OrbSdkPlatformSdkLbs::QueryNearbyPersonInfo(std::int32_t n,
                                                 std::function<void(const LbsNearbyInfoResult&)> done) {
    if (!SdkFacade::location) {
        GameLogger::Log("not use Amap sdk");
        return;
    }
    // The search is centred on the coordinates kept in result_, so a location answer should have
    // come first; after Reset they are back at the defaults.
    SdkFacade::location->QueryNearbyPersonInfo(1000, 3600, n, result_.latitude, result_.longitude,
                                               [done](const ISdkNearbyResult* r) {
                                                   // done hears of success only. A null answer is
                                                   // dropped, and a code other than 0 shows a tip at
                                                   // most.
                                                   if (!r) return;
                                                   LbsNearbyInfoResult out;
                                                   out.nearbyItems = r->nearbyItems;
                                                   out.nearbyValues = r->nearbyValues;
                                                   out.isOk = r->code == 0;
                                                   out.descStr = r->message.value_or("");
                                                   if (out.isOk) {
                                                       if (done) done(out);
                                                   } else if (out.needShowDesc) {
                                                       CommonUi::CreateFlyTips(out.descStr);
                                                   }
                                               });
}

void OrbSdkPlatformSdkLbs::ClearNearbyInfo() {
    if (SdkFacade::location) SdkFacade::location->ClearNearbyInfo();
}

// ---- share ----

void OrbSdkPlatformSdkShare::ShareFeed(const std::string& link, const std::string& title,
                                       const std::string& description, const std::string& pictureUrl,
                                       std::function<void(std::int32_t)> done) {
    // There is room for one callback, and the SDK's answer finds it through this member, so shares
    // are to be made one at a time.
    done_ = std::move(done);
    GameLogger::Log("FB ShareFeed imgUlr:" + pictureUrl + ", url:" + link);
    engine::android::FacebookSdk::FeedShare(
        "", link, title, title, description, pictureUrl, "",
        [this](const engine::android::FacebookAnswer& a) {
            GameLogger::LogError("FB ShareCb" + a.rawResult);
            // The game gets 0 for a finished share, 1 for an error and 2 for a cancelled one.
            // Cancelling is tested first, so an answer that carries both a cancel and an error
            // text counts as 2.
            std::int32_t code = 0;
            if (a.cancelled) {
                code = 2;
            } else if (a.error) {
                GameLogger::LogYellow("share fail result.Error = " + *a.error);
                code = 1;
            }
            if (done_) done_(code);
        });
}

bool OrbSdkPlatformSdkShare::CheckShareResult(const ISdkShareResult& r) {
    // Four failures share one tip and a cancelled share has its own. A code that matches no case
    // falls to the default, which returns false without telling the player anything.
    switch (static_cast<ShareErr>(r.code)) {
        case ShareErr::NotInstallWX:
        case ShareErr::SentFailed:
        case ShareErr::Unsupport:
        case ShareErr::Ban:
            CommonUi::CreateFlyTips(I18NS::GetStr(7));
            return false;
        case ShareErr::UserCancel:
            CommonUi::CreateFlyTips(I18NS::GetStr(9));
            return false;
        case ShareErr::Ok:
            CommonUi::CreateFlyTips(I18NS::GetStr(685));
            return true;
        default:
            return false;
    }
}

// ---- user info, web ----

void OrbSdkPlatformSdkUserInfo::QueryMyInfo(GamePlatform platform,
                                            std::function<void(const SdkUserRecord&)> done) {
    // done runs only for a successful query with a record. A missing service, a failed query and a
    // null record all end silently.
    if (!SdkFacade::userInfo) return;
    SdkFacade::userInfo->QueryMyInfo(platform, [done](bool ok, const SdkUserRecord* record) {
        if (ok && record && done) done(*record);
    });
}

void OrbSdkPlatformSdkWeb::OpenUrl(const std::string& url) {
    engine::Application::OpenURL(url);
}

// ---- login ----

std::optional<PlatformSdkLoginResult> OrbSdkPlatformSdkLogin::ConvRes(const ISdkLoginResult* r, LoginType t) {
    if (!r) return std::nullopt;
    PlatformSdkLoginResult out;
    // Code 0 alone means success. The id and tokens are copied only then, so in a failed result
    // these fields keep their defaults whatever the SDK sent.
    out.isOk = r->code == 0;
    out.code = r->code;
    if (out.isOk) {
        out.openId = r->openId;
        out.accessToken = r->token;
        out.refreshToken = r->refreshToken;
        return out;
    }
    const std::string message = r->message.value_or("<null>");
    GameLogger::Log(std::string("OrbSdkPlatformSdkLogin.ConvRes: loginType: ") + LoginTypeName(t) +
                    ", ret: " + std::to_string(r->code) + ",errmsg:" + message);
    out.needShowDesc = true;
    // Login types other than these two show the SDK's message as it is, or "<null>" when there is
    // none. For Facebook and Line an empty message is replaced: code 2 gives "user cancle", and
    // code 1 with no message gives "errcode:1,errmsg:<null>".
    if (t != LoginType::Facebook && t != LoginType::Line) {
        out.descStr = message;
        return out;
    }
    out.descStr = r->message.value_or("");
    if (out.descStr.empty())
        out.descStr = r->code == 2
                          ? std::string("user cancle")
                          : "errcode:" + std::to_string(r->code) + ",errmsg:" + r->message.value_or("<null>");
    return out;
}

bool OrbSdkPlatformSdkLogin::LocalAutoLogin(
    std::function<void(const PlatformSdkLoginResult&, std::int32_t)> done) {
    // False here means that done will not be called; otherwise the service's own return value is
    // passed on.
    if (!SdkFacade::login) return false;
    return SdkFacade::login->LocalAutoLogin([done](const ISdkLoginResult& r, std::int32_t n) {
        // Filled in directly and not through ConvRes: the id and tokens are carried over for a
        // failing code too, and no description is set, so the caller has to look at isOk before
        // using them.
        PlatformSdkLoginResult out;
        out.isOk = r.code == 0;
        out.code = r.code;
        out.openId = r.openId;
        out.accessToken = r.token;
        out.refreshToken = r.refreshToken;
        if (done) done(out, n);
    });
}

// The first argument is ignored. An unknown platform or a missing service is only logged: done is
// not called, and busy_ stays as it was because it is set after both checks.
void OrbSdkPlatformSdkLogin::Login(bool, GamePlatform platform, Done done) {
    const LoginType type = ToLoginType(platform);
    if (type == LoginType::None) {
        GameLogger::LogError("Unknow loginType, gp: " + GamePlatformName(platform));
        return;
    }
    if (!SdkFacade::login) {
        GameLogger::LogError("OrbSdkPlatformSdkLogin.Login: the SDK is not initialised");
        return;
    }
    busy_ = true;
    SdkFacade::login->Login(nullptr, type, [this, type, done](const ISdkLoginResult& r) {
        // Cleared before done runs, since done may start another login; clearing it afterwards
        // would wipe the flag that the new login has just set.
        busy_ = false;
        if (auto conv = ConvRes(&r, type); conv && done) done(*conv);
    });
}

void OrbSdkPlatformSdkLogin::RefreshToken(GamePlatform platform,
                                          std::function<void(const PlatformSdkLoginResult&, bool)> done,
                                          bool force) {
    GameLogger::Log("OrbSdkPlatformSdkLogin.RefreshToken");
    const LoginType type = ToLoginType(platform);
    if (type == LoginType::None) {
        GameLogger::LogError("Unknow loginType, gp: " + GamePlatformName(platform));
        return;
    }
    busy_ = force;
    // Read before the request goes out, so the answer is completed with the token held at the time
    // of the call.
    const std::string stored = MyInfoMgr::instance().refreshToken().value_or("");
    if (!SdkFacade::login) {
        GameLogger::LogError("OrbSdkPlatformSdkLogin.RefreshToken: the SDK is not initialised");
        return;
    }
    // The social login's own session refresh answers once; the kept refresh
    // token stays the one the answer carries on.
    SdkFacade::login->RefreshToken(type, [this, type, stored, force, done](const ISdkLoginResult& r) {
        busy_ = false;
        auto conv = ConvRes(&r, type);
        if (!conv) return;
        // With "abc" stored, a successful answer without a refresh token reaches the game with
        // "abc", and one that brings its own keeps it. A failed answer is not filled in.
        if (conv->isOk && conv->refreshToken.empty()) conv->refreshToken = stored;
        if (done) done(*conv, force);
    });
}

void OrbSdkPlatformSdkLogin::Logout() {
    if (SdkFacade::login) SdkFacade::login->Logout();
}

// done is handed on only when the login service exists; the direct way opens the page and reports
// nothing back.
void OrbSdkPlatformSdkLogin::OpenSdkUpdate(std::function<void(bool, std::int32_t)> done,
                                           const std::string& url) {
    // The update page is asked for before the SDK may be up (the hot
    // update runs first); it needs nothing of the SDK's services.
    if (SdkFacade::login)
        SdkFacade::login->OpenSdkUpdate(std::move(done), url);
    else
        SdkLoginService::OpenUpdatePage(url);
}

// ---- pay ----

void OrbSdkPlatformSdkPay::GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                                     const std::string& extra, Done done) {
    // Throwing tells the caller at once that no purchase was started and that done will not be
    // called.
    if (!SdkFacade::payment)
        throw std::logic_error("OrbSdkPlatformSdkPay.GooglePay: the SDK is not initialised");
    SdkFacade::payment->GooglePay(product, diamond, addition, extra, [done](const ISdkPayResult& r) {
        if (done) done(ToPayResult(r));
    });
}

// Works as GooglePay does: it throws without a payment service, and otherwise ToPayResult converts
// the answer before done gets it. An empty done is accepted.
void OrbSdkPlatformSdkPay::KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                                    const std::string& channel, const std::string& phoneId, Done done) {
    if (!SdkFacade::payment)
        throw std::logic_error("OrbSdkPlatformSdkPay.KiripPay: the SDK is not initialised");
    SdkFacade::payment->KiripPay(product, diamond, addition, channel, phoneId,
                                 [done](const ISdkPayResult& r) {
                                     if (done) done(ToPayResult(r));
                                 });
}

}  // namespace Nerio

}  // namespace client::OrbSdk
