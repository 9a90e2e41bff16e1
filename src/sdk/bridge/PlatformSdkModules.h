/*
 * Gives the game one interface for each platform feature, with a default for every operation, so a
 * platform overrides just what it carries. The defaults for location, login, sharing and web pages
 * do nothing and drop their callbacks, while those for payment and ShowAd throw, so a caller has
 * to allow for both. The classes in Nerio override part of these operations on top of the SDK
 * services and convert the answers to the game's own types. Answers come through callbacks, and
 * for one's own location through an event.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/bridge/SdkServices.h"
#include "sdk/bridge/SdkTypes.h"

namespace engine {
class Texture2D;
}

namespace client::OrbSdk {

using Bytes = std::vector<std::uint8_t>;
using BoolDone = std::function<void(bool)>;

class BasePlatformSdk {
public:
    virtual ~BasePlatformSdk() = default;
    virtual void Init() {}
};

// With these defaults a query returns without an answer of any kind, so no caller may block its
// flow on one.
class BasePlatformSdkLbs {
public:
    virtual ~BasePlatformSdkLbs() = default;
    virtual void Init() {}
    virtual void QueryMyLocation() {}
    virtual void QueryNearbyPersonInfo(std::int32_t, std::function<void(const LbsNearbyInfoResult&)>) {}
    virtual void ClearNearbyInfo() {}
};

// The two operations that return a value answer false by default; the others return without
// calling back.
class BasePlatformSdkLogin {
public:
    using Done = std::function<void(const PlatformSdkLoginResult&)>;
    virtual ~BasePlatformSdkLogin() = default;
    virtual void Init() {}
    virtual bool LocalAutoLogin(std::function<void(const PlatformSdkLoginResult&, std::int32_t)>) { return false; }
    virtual void Login(bool, GamePlatform, Done) {}
    virtual void Logout() {}
    // This one, StartRealNameActivity and ReportPlayerMsg are not overridden in Nerio, so calling
    // them there has no effect and brings no answer.
    virtual void GetRealNameMsg(std::function<void(bool, std::int32_t)>) {}
    virtual void StartRealNameActivity(std::function<void()>) {}
    virtual void OpenSdkUpdate(std::function<void(bool, std::int32_t)>, const std::string&) {}
    virtual void ReportPlayerMsg() {}
    virtual void RefreshToken(GamePlatform, std::function<void(const PlatformSdkLoginResult&, bool)>, bool) {}
    virtual bool IsAppInstall(GamePlatform) { return false; }
};

// Every share operation does nothing and never answers, unless a module
// overrides it.
class BasePlatformSdkShare {
public:
    virtual ~BasePlatformSdkShare() = default;
    virtual void Init() {}
    virtual void ShareTextToSession(const std::string&, const std::string&, BoolDone) {}
    virtual void ShareUrlToSession(const std::string&, const std::string&, const std::string&, const Bytes&, BoolDone) {}
    virtual void SharePicToSession(const std::string&, const std::string&, const Bytes&, BoolDone) {}
    // The picture overloads differ only in the third argument, a byte buffer or a texture. A class
    // that overrides just one of a pair hides the other by name, unless it brings it back with a
    // using-declaration.
    virtual void SharePicToSession(const std::string&, const std::string&, engine::Texture2D*, BoolDone) {}
    // Unlike the other share operations it answers with a code and not a bool: in the Nerio module
    // 0 for done, 1 for an error, 2 for cancelled.
    virtual void ShareFeed(const std::string&, const std::string&, const std::string&, const std::string&,
                           std::function<void(std::int32_t)>) {}
    virtual void ShareTextToTimeline(const std::string&, const std::string&, BoolDone) {}
    virtual void ShareUrlToWXTimeline(const std::string&, const std::string&, const std::string&, const Bytes&,
                                      BoolDone) {}
    virtual void SharePicToWXTimeline(const std::string&, const std::string&, const Bytes&, BoolDone) {}
    virtual void SharePicToWXTimeline(const std::string&, const std::string&, engine::Texture2D*, BoolDone) {}
    virtual void SharePicToQQSession(const std::string&, const std::string&, engine::Texture2D*, BoolDone) {}
    virtual void SharePicToQQSession(const std::string&, const std::string&, const Bytes&, BoolDone) {}
    virtual void SharePicToQZone(const std::string&, const std::string&, engine::Texture2D*, BoolDone) {}
    virtual void SharePicToQZone(const std::string&, const std::string&, const Bytes&, BoolDone) {}
};

class BasePlatformSdkWeb {
public:
    virtual ~BasePlatformSdkWeb() = default;
    virtual void OpenUrl(const std::string&) {}
};

// The default query is not silent like those of the other modules: it leaves a log line, though it
// does not call back either.
class BasePlatfromSdkUserInfo {
public:
    virtual ~BasePlatfromSdkUserInfo() = default;
    virtual void QueryMyInfo(GamePlatform, std::function<void(const SdkUserRecord&)>);
};

// The pay operations of channel SDKs this platform does not carry fail as
// not supported; so do the two routes in the base.
class BasePlatformSdkPay {
public:
    using Done = std::function<void(const PayResult&)>;
    virtual ~BasePlatformSdkPay() = default;
    virtual void Init() {}
    virtual void GooglePay(std::int32_t, std::int32_t, const std::string&, const std::string&, Done);
    virtual void KiripPay(std::int32_t, std::int32_t, const std::string&, const std::string&, const std::string&,
                          Done);
};

// IsAdReady answers false by default, so a caller that asks it first does not run into the
// exception from ShowAd.
class BasePlatformSdkAds {
public:
    virtual ~BasePlatformSdkAds() = default;
    virtual void Init() {}
    // Not supported: throws.
    virtual void ShowAd(AdType, std::function<void(std::int32_t)>);
    virtual bool IsAdReady(AdType) { return false; }
};

namespace Nerio {

// Its Init hands over to SdkFacade. The login and pay modules report a null service as the SDK not
// being initialised, so this comes before their use.
class OrbSdkPlatformSdkCore : public BasePlatformSdk {
public:
    void Init() override;
};

// The location module. No location service exists on this platform, so its
// queries only log; its result answers the defaults after "RELOGIN".
class OrbSdkPlatformSdkLbs : public BasePlatformSdkLbs {
public:
    ~OrbSdkPlatformSdkLbs() override;
    void Init() override;
    void QueryMyLocation() override;
    void QueryNearbyPersonInfo(std::int32_t n, std::function<void(const LbsNearbyInfoResult&)> done) override;
    void ClearNearbyInfo() override;
    // The answer of a location query.
    void OnLocation(const ISdkLocationResult* result);
    // Refers to the live member, which changes with the next answer and on RELOGIN; copy it to
    // keep a state.
    const LbsLocationInfoResult& result() const { return result_; }

private:
    void Reset();
    // The last location answer, or the localised defaults. Its coordinates are also the centre for
    // QueryNearbyPersonInfo.
    LbsLocationInfoResult result_;
    // Set once the RELOGIN handler is registered. Init tests it so as not to register again, and
    // the destructor to know whether there is a handler to remove.
    bool subscribed_ = false;
};

// Only ShareFeed does any work here; the remaining operations keep the base's behaviour and never
// answer.
class OrbSdkPlatformSdkShare : public BasePlatformSdkShare {
public:
    void ShareFeed(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, std::function<void(std::int32_t)> done) override;
    // Tips for a share's code; true only for Ok.
    static bool CheckShareResult(const ISdkShareResult& result);

private:
    // The callback of the latest ShareFeed. It is not cleared after the answer, and the next share
    // replaces it.
    std::function<void(std::int32_t)> done_;
};

class OrbSdkPlatformSdkUserInfo : public BasePlatfromSdkUserInfo {
public:
    void QueryMyInfo(GamePlatform platform, std::function<void(const SdkUserRecord&)> done) override;
};

class OrbSdkPlatformSdkWeb : public BasePlatformSdkWeb {
public:
    void OpenUrl(const std::string& url) override;
};

// Login through the social login service; converts its answers for the game.
class OrbSdkPlatformSdkLogin : public BasePlatformSdkLogin {
public:
    // Starting over forgets a login that was still marked as pending.
    void Init() override { busy_ = false; }
    bool LocalAutoLogin(std::function<void(const PlatformSdkLoginResult&, std::int32_t)> done) override;
    void Login(bool sameAsLast, GamePlatform platform, Done done) override;
    void Logout() override;
    void OpenSdkUpdate(std::function<void(bool, std::int32_t)> done, const std::string& url) override;
    // `force` marks the module busy while the refresh runs and is handed back as the second
    // argument of done, so the receiver can tell a forced refresh from a quiet one.
    void RefreshToken(GamePlatform platform, std::function<void(const PlatformSdkLoginResult&, bool)> done,
                      bool force) override;
    bool IsAppInstall(GamePlatform) override { return false; }
    bool busy() const { return busy_; }

    // Gives none only for a null answer. A failed login still yields a result, with isOk false,
    // the SDK's code and a text to show.
    static std::optional<PlatformSdkLoginResult> ConvRes(const ISdkLoginResult* r, LoginType t);

private:
    // Raised when a login is sent and lowered when its answer arrives, before the caller's
    // callback runs.
    bool busy_ = false;
};

// Both routes need the payment service and throw std::logic_error without it, so a caller must be
// ready for an exception as well as for a failed PayResult.
class OrbSdkPlatformSdkPay : public BasePlatformSdkPay {
public:
    void Init() override {}
    void GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition, const std::string& extra,
                   Done done) override;
    void KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                  const std::string& channel, const std::string& phoneId, Done done) override;
};

}  // namespace Nerio

}  // namespace client::OrbSdk
