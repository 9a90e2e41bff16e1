#include "sdk/game/PlatformSdkMgr.h"

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/runtime/DateTime.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "sdk/bridge/CallbackRecv.h"
#include "ui/panels/CommonUi.h"

namespace client {

using namespace OrbSdk;
using namespace OrbSdk::Nerio;

namespace {
std::unique_ptr<PlatformSdkMgr>& Slot() {
    static std::unique_ptr<PlatformSdkMgr> s;
    return s;
}

std::int64_t ParseLong(const std::string& text, std::int64_t def) {
    try {
        size_t used = 0;
        const long long n = std::stoll(text, &used);
        return used == text.size() ? n : def;
    } catch (const std::exception&) {
        return def;
    }
}
}  // namespace

std::function<std::int64_t()> PlatformSdkMgr::clock;

std::int64_t PlatformSdkMgr::NowMs() {
    return clock ? clock() : engine::UnixMillisecondsNow();
}

PlatformSdkMgr& PlatformSdkMgr::instance() {
    if (!Slot()) Slot().reset(new PlatformSdkMgr());
    return *Slot();
}

void PlatformSdkMgr::ResetForTest() {
    if (Slot()) EventDispatcher::instance().UnRegist("ON_APPLICATION_PAUSE",
                                                     MyEventHandler::Bind(Slot().get(), &PlatformSdkMgr::OnApplicationPause));
    Slot().reset();
}

PlatformSdkMgr::PlatformSdkMgr()
    : core_(std::make_unique<OrbSdkPlatformSdkCore>()),
      login_(std::make_unique<OrbSdkPlatformSdkLogin>()),
      userInfo_(std::make_unique<OrbSdkPlatformSdkUserInfo>()),
      web_(std::make_unique<OrbSdkPlatformSdkWeb>()),
      share_(std::make_unique<OrbSdkPlatformSdkShare>()),
      pay_(std::make_unique<OrbSdkPlatformSdkPay>()),
      lbs_(std::make_unique<OrbSdkPlatformSdkLbs>()),
      ads_(std::make_unique<BasePlatformSdkAds>()) {
    gamePlatform_ = static_cast<GamePlatform>(
        static_cast<std::int32_t>(ParseLong(GData::Get(GDataType::LoginPlatform, "-1"), -1)));
    lastTokenRefresh_ = NowMs() / 1000;
    EventDispatcher::instance().Regist("ON_APPLICATION_PAUSE",
                                       MyEventHandler::Bind(this, &PlatformSdkMgr::OnApplicationPause));
}

void PlatformSdkMgr::InitSdk() {
    // The bridge answers everything the modules ask of the Java side.
    SdkApiBridge::Init();
    core_->Init();
    login_->Init();
    share_->Init();
    pay_->Init();
    sdkInited_ = true;
}

void PlatformSdkMgr::InitAdsSDK() {
    ads_->Init();
    adsInited_ = true;
}

void PlatformSdkMgr::Login(GamePlatform platform) {
    GameLogger::Log("Login gp = " + GamePlatformName(platform));
    const GamePlatform previous = gamePlatform_;
    gamePlatform_ = platform;
    GameLogger::Log("PlatformSdkMgr.Login: " + GamePlatformName(platform));
    CheckAndClearLocalRefreshToken();
    const std::string token = MyInfoMgr::instance().GetLocalRefreshToken();
    if (platform != previous || token.empty()) {
        login_->Login(platform == previous, platform, [this](const PlatformSdkLoginResult& r) { OnLoginResult(r); });
        GData::Set(GDataType::SdkLoginGetTokenTime, std::to_string(NowMs() + kLocalTokenTrustMs));
        return;
    }
    MyInfoMgr::instance().SetRefreshToken(token);
    GameLogger::Log("local token login");
    RefreshToken(true);
}

void PlatformSdkMgr::CheckAndClearLocalRefreshToken() {
    const std::int64_t expiry = ParseLong(GData::Get(GDataType::SdkLoginGetTokenTime, "-1"), -1);
    if (NowMs() >= expiry) MyInfoMgr::instance().ClearLoacalRefreshToken();
}

void PlatformSdkMgr::RefreshToken(bool isLogin) {
    login_->RefreshToken(gamePlatform_,
                         [this](const PlatformSdkLoginResult& r, bool login) { OnRefreshTokenCb(r, login); }, isLogin);
}

void PlatformSdkMgr::OnLoginResult(const PlatformSdkLoginResult& r) {
    auto& me = MyInfoMgr::instance();
    if (r.isOk) {
        me.SetSdkOpenId(r.openId);
        me.SetAccessToken(r.accessToken);
        me.SetRefreshToken(r.refreshToken);
        EventDispatcher::instance().DispatchEvent("ON_SDK_LOGIN_SUCCESS");
        QueryMyInfo(gamePlatform_);
    } else {
        gamePlatform_ = GamePlatform::None;
        EventDispatcher::instance().DispatchEvent("ON_SDK_LOGIN_FAILED",
                                                  {r.needShowDesc ? r.descStr : std::string(), r.code});
        GameLogger::Log("Sdk Login Failed, desc: " + r.descStr);
    }
    GData::Set(GDataType::LoginPlatform, std::to_string(static_cast<std::int32_t>(gamePlatform_)));
}

void PlatformSdkMgr::OnRefreshTokenCb(const PlatformSdkLoginResult& r, bool isLogin) {
    GameLogger::Log("PlatformSdkMgr.OnRefreshTokenCb");
    auto& me = MyInfoMgr::instance();
    if (r.isOk) {
        me.SetSdkOpenId(r.openId);
        me.SetAccessToken(r.accessToken);
        me.SetRefreshToken(r.refreshToken);
        me.SetPf(r.pf);
        me.SetPfKey(r.pfKey);
        me.SetOpenKey(r.openKey);
        EventDispatcher::instance().DispatchEvent("ON_SDK_REFRESH_TOKEN_SUCCESS");
        if (isLogin) {
            EventDispatcher::instance().DispatchEvent("ON_SDK_LOGIN_SUCCESS");
            QueryMyInfo(gamePlatform_);
        }
        return;
    }
    // A token that failed to refresh is dead: it must not come back at the
    // next start.
    me.SetRefreshToken(std::string());
    me.ClearLoacalRefreshToken();
    if (!isLogin) return;
    EventDispatcher::instance().DispatchEvent("ON_SDK_REFRESH_TOKEN_FAILED", {r.descStr});
    GameLogger::Log("本地票据登录失败，执行拉端登录");
    login_->Login(true, gamePlatform_, [this](const PlatformSdkLoginResult& res) { OnLoginResult(res); });
}

void PlatformSdkMgr::OnApplicationPause(const engine::ValueList& args) {
    if (args.empty() || args[0].AsBool()) return;
    const std::int64_t now = NowMs() / 1000;
    if (now - lastTokenRefresh_ < kRefreshEverySeconds) return;
    GameLogger::Log("超过半小时，刷新一次Token");
    lastTokenRefresh_ = now;
    RefreshToken(false);
}

bool PlatformSdkMgr::LocalAutoLogin(std::function<void(std::int32_t)> completion) {
    GameLogger::Log("PlatformSdkMgr.LocalAutoLogin Start");
    return login_->LocalAutoLogin([this, completion](const PlatformSdkLoginResult& r, std::int32_t n) {
        GameLogger::Log("PlatformSdkMgr.LocalAutoLogin Cb: \n" + r.ToString());
        if (r.isOk) {
            OnLoginResult(r);
        } else {
            GameLogger::Log("LocalAutoLogin, failed");
            MyInfoMgr::instance().ClearLoacalRefreshToken();
            OnLoginResult(r);
            CommonUi::DestroyWaitLoadingPanel();
        }
        if (completion) completion(n);
    });
}

void PlatformSdkMgr::Logout() {
    GameLogger::LogGreen("PlatformSdkMgr.Logout");
    CommonUi::DestroyFullScreenCollider();
    CommonUi::DestroyWaitLoadingPanel();
    auto& me = MyInfoMgr::instance();
    me.SetAccessToken(std::string());
    me.SetRefreshToken(std::string());
    GData::Set(GDataType::RefreshToken, "");
    me.SetOpenId(std::string());
    login_->Logout();
    lbs_->ClearNearbyInfo();
}

void PlatformSdkMgr::QueryMyInfo(GamePlatform platform) {
    GameLogger::Log("Call QueryMyInfo");
    userInfo_->QueryMyInfo(platform, [this](const SdkUserRecord& record) { OnUserRecord(record); });
}

void PlatformSdkMgr::OnUserRecord(const SdkUserRecord& record) {
    GameLogger::Log("QueryMyInfo CallBack");
    auto& me = MyInfoMgr::instance();
    me.SetNickName(record.nickName);
    me.SetGender(record.gender);
    me.SetHeadUrl(record.headUrl);
}

bool PlatformSdkMgr::IsAppInstall(GamePlatform platform) {
    return login_->IsAppInstall(platform);
}

std::string PlatformSdkMgr::GetDeviceUniqueId() {
    GameLogger::Log("GetDeviceUniqueId");
    return engine::Application::deviceUniqueIdentifier();
}

void PlatformSdkMgr::OpenUrl(const std::string& link) {
    web_->OpenUrl(link);
}
void PlatformSdkMgr::ShareTextToSession(const std::string& a, const std::string& b, BoolDone done) {
    share_->ShareTextToSession(a, b, std::move(done));
}
void PlatformSdkMgr::ShareUrlToSession(const std::string& a, const std::string& b, const std::string& c,
                                       const Bytes& img, BoolDone done) {
    share_->ShareUrlToSession(a, b, c, img, std::move(done));
}
void PlatformSdkMgr::SharePicToSession(const std::string& a, const std::string& b, engine::Texture2D* pic,
                                       BoolDone done) {
    share_->SharePicToSession(a, b, pic, std::move(done));
}
void PlatformSdkMgr::SharePicToSession(const std::string& a, const std::string& b, const Bytes& img,
                                       BoolDone done) {
    share_->SharePicToSession(a, b, img, std::move(done));
}
void PlatformSdkMgr::ShareTextWXTimeline(const std::string& a, const std::string& b, BoolDone done) {
    share_->ShareTextToTimeline(a, b, std::move(done));
}
void PlatformSdkMgr::ShareUrlToWXTimeline(const std::string& a, const std::string& b, const std::string& c,
                                          const Bytes& img, BoolDone done) {
    share_->ShareUrlToWXTimeline(a, b, c, img, std::move(done));
}
void PlatformSdkMgr::SharePicToWXTimeline(const std::string& a, const std::string& b, engine::Texture2D* pic,
                                          BoolDone done) {
    share_->SharePicToWXTimeline(a, b, pic, std::move(done));
}
void PlatformSdkMgr::SharePicToWXTimeline(const std::string& a, const std::string& b, const Bytes& img,
                                          BoolDone done) {
    share_->SharePicToWXTimeline(a, b, img, std::move(done));
}
void PlatformSdkMgr::SharePicToQQSession(const std::string& a, const std::string& b, engine::Texture2D* pic,
                                         BoolDone done) {
    share_->SharePicToQQSession(a, b, pic, std::move(done));
}
void PlatformSdkMgr::SharePicToQZone(const std::string& a, const std::string& b, engine::Texture2D* pic,
                                     BoolDone done) {
    share_->SharePicToQZone(a, b, pic, std::move(done));
}
void PlatformSdkMgr::SharePicToFacebook(const std::string& link, const std::string& title,
                                        const std::string& description, const std::string& pictureUrl,
                                        std::function<void(std::int32_t)> done) {
    share_->ShareFeed(link, title, description, pictureUrl, std::move(done));
}
void PlatformSdkMgr::GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                               const std::string& extra, BasePlatformSdkPay::Done done) {
    pay_->GooglePay(product, diamond, addition, extra, std::move(done));
}
void PlatformSdkMgr::KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                              const std::string& channel, const std::string& phoneId, BasePlatformSdkPay::Done done) {
    GameLogger::LogGreen("PlatformSdkMgr KiripPay product:" + std::to_string(product) +
                         ", diamond:" + std::to_string(diamond) + ",addtion:" + addition + ", channel:" + channel +
                         ",phone_id:" + (phoneId.empty() ? "" : "***"));
    pay_->KiripPay(product, diamond, addition, channel, phoneId, std::move(done));
}
void PlatformSdkMgr::QueryMyLocation() {
    lbs_->QueryMyLocation();
}
void PlatformSdkMgr::QueryNearbyPersonInfo(std::function<void(const LbsNearbyInfoResult&)> done) {
    lbs_->QueryNearbyPersonInfo(50, std::move(done));
}
void PlatformSdkMgr::ClearNearbyInfo() {
    lbs_->ClearNearbyInfo();
}
void PlatformSdkMgr::GetRealNameMsg(std::function<void(bool, std::int32_t)> done) {
    login_->GetRealNameMsg(std::move(done));
}
void PlatformSdkMgr::StartRealNameActivity(std::function<void()> done) {
    login_->StartRealNameActivity(std::move(done));
}
void PlatformSdkMgr::OpenSdkUpdate(const std::string& url) {
    login_->OpenSdkUpdate(nullptr, url);
}
void PlatformSdkMgr::ReportPlayerMsg() {
    login_->ReportPlayerMsg();
}

bool PlatformSdkMgr::IsLianYun() {
    const auto ret = LuaCallHelper::CallLuaFunction("Game.IsLianYun");
    return ret && !ret->empty() && (*ret)[0].kind() == engine::Value::Kind::Bool && (*ret)[0].AsBool();
}

}  // namespace client
