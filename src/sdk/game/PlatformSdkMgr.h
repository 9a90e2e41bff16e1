#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "sdk/bridge/PlatformSdkModules.h"
#include "sdk/bridge/SdkTypes.h"

namespace client {

// The game's single entry to the platform SDK: owns one module of each
// concern, remembers the login platform, runs the token life cycle and
// copies the results into the local player's data, announcing them with
// events for the scripts.
class PlatformSdkMgr {
public:
    // A kept token is trusted for this long after a platform login starts:
    // 1296000 ms, 21.6 minutes (the number is fifteen days in seconds).
    static constexpr std::int64_t kLocalTokenTrustMs = 1296000;
    static constexpr std::int64_t kRefreshEverySeconds = 1800;

    static PlatformSdkMgr& instance();

    // The wall clock, Unix milliseconds; tests step their own.
    static std::function<std::int64_t()> clock;

    void InitSdk();
    void InitAdsSDK();
    void RegistEvent() {}
    void Login(GamePlatform platform);
    bool LocalAutoLogin(std::function<void(std::int32_t)> completion);
    void RefreshToken(bool isLogin);
    void CheckAndClearLocalRefreshToken();
    void Logout();
    void QueryMyInfo(GamePlatform platform);
    bool IsAppInstall(GamePlatform platform);
    // Logs "GetDeviceUniqueId"; the device's unique identifier.
    std::string GetDeviceUniqueId();

    // Forwarded to the modules.
    void OpenUrl(const std::string& link);
    void ShareTextToSession(const std::string& a, const std::string& b, OrbSdk::BoolDone done);
    void ShareUrlToSession(const std::string& a, const std::string& b, const std::string& c, const OrbSdk::Bytes& img,
                           OrbSdk::BoolDone done);
    void SharePicToSession(const std::string& a, const std::string& b, engine::Texture2D* pic, OrbSdk::BoolDone done);
    void SharePicToSession(const std::string& a, const std::string& b, const OrbSdk::Bytes& img, OrbSdk::BoolDone done);
    void ShareTextWXTimeline(const std::string& a, const std::string& b, OrbSdk::BoolDone done);
    void ShareUrlToWXTimeline(const std::string& a, const std::string& b, const std::string& c,
                              const OrbSdk::Bytes& img, OrbSdk::BoolDone done);
    void SharePicToWXTimeline(const std::string& a, const std::string& b, engine::Texture2D* pic,
                              OrbSdk::BoolDone done);
    void SharePicToWXTimeline(const std::string& a, const std::string& b, const OrbSdk::Bytes& img,
                              OrbSdk::BoolDone done);
    void SharePicToQQSession(const std::string& a, const std::string& b, engine::Texture2D* pic,
                             OrbSdk::BoolDone done);
    void SharePicToQZone(const std::string& a, const std::string& b, engine::Texture2D* pic, OrbSdk::BoolDone done);
    void SharePicToFacebook(const std::string& link, const std::string& title, const std::string& description,
                            const std::string& pictureUrl, std::function<void(std::int32_t)> done);
    void GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition, const std::string& extra,
                   OrbSdk::BasePlatformSdkPay::Done done);
    void KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition, const std::string& channel,
                  const std::string& phoneId, OrbSdk::BasePlatformSdkPay::Done done);
    void QueryMyLocation();
    void QueryNearbyPersonInfo(std::function<void(const OrbSdk::LbsNearbyInfoResult&)> done);
    void ClearNearbyInfo();
    void GetRealNameMsg(std::function<void(bool, std::int32_t)> done);
    void StartRealNameActivity(std::function<void()> done);
    void OpenSdkUpdate(const std::string& url);
    void ReportPlayerMsg();

    bool IsZhuanFu() const { return false; }
    // The scripts' Game.IsLianYun(); false without it.
    bool IsLianYun();

    GamePlatform gamePlatform() const { return gamePlatform_; }
    void SetGamePlatform(GamePlatform p) { gamePlatform_ = p; }
    std::string m_deviceUUID;
    bool m_isVivoStartDownload = false;

    bool sdkInited() const { return sdkInited_; }
    bool adsInited() const { return adsInited_; }

    OrbSdk::Nerio::OrbSdkPlatformSdkLogin& loginModule() { return *login_; }
    OrbSdk::Nerio::OrbSdkPlatformSdkLbs& locationModule() { return *lbs_; }
    OrbSdk::Nerio::OrbSdkPlatformSdkShare& shareModule() { return *share_; }
    std::int64_t lastTokenRefresh() const { return lastTokenRefresh_; }

    // A fresh manager as construction makes it (tests).
    static void ResetForTest();

private:
    PlatformSdkMgr();
    void OnLoginResult(const OrbSdk::PlatformSdkLoginResult& result);
    void OnRefreshTokenCb(const OrbSdk::PlatformSdkLoginResult& result, bool isLogin);
    void OnApplicationPause(const engine::ValueList& args);
    void OnUserRecord(const OrbSdk::SdkUserRecord& record);
    static std::int64_t NowMs();

    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkCore> core_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkLogin> login_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkUserInfo> userInfo_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkWeb> web_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkShare> share_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkPay> pay_;
    std::unique_ptr<OrbSdk::Nerio::OrbSdkPlatformSdkLbs> lbs_;
    std::unique_ptr<OrbSdk::BasePlatformSdkAds> ads_;
    GamePlatform gamePlatform_ = GamePlatform::None;
    std::int64_t lastTokenRefresh_ = 0;
    bool sdkInited_ = false;
    bool adsInited_ = false;
};

}  // namespace client
