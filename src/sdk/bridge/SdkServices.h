/*
 * Declares the abstract services through which game code reaches login, user data, payment,
 * sharing and location without naming a concrete SDK. Most requests take a std::function and hand
 * their outcome to it instead of returning it. Results arrive as const references or pointers to
 * the base result types, so a callback that needs data later should copy the fields it wants.
 * SdkPayService implements the payment interface here.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/bridge/SdkTypes.h"

namespace client::OrbSdk {

using LoginDone = std::function<void(const ISdkLoginResult&)>;
using PayDone = std::function<void(const ISdkPayResult&)>;
using ShareDone = std::function<void(const ISdkShareResult&)>;

// Extra login parameters; nothing provides them on this platform.
class ISdkLoginParams {
public:
    virtual ~ISdkLoginParams() = default;
};

class ISdkLoginService {
public:
    virtual ~ISdkLoginService() = default;
    // The callback takes a second integer besides the result, so a LoginDone cannot be passed here
    // as it is.
    virtual bool LocalAutoLogin(std::function<void(const ISdkLoginResult&, std::int32_t)> done) = 0;
    virtual void Login(ISdkLoginParams* params, LoginType type, LoginDone done) = 0;
    virtual void RefreshLogin(ISdkLoginParams* params, LoginType type, LoginDone done) = 0;
    virtual LoginType CurrentLoginType() const = 0;
    virtual bool IsInstalled(LoginType type) const = 0;
    virtual void Logout() = 0;
    virtual void OpenSdkUpdate(std::function<void(bool, std::int32_t)> done, const std::string& url) = 0;
};

class ISdkUserInfoService {
public:
    virtual ~ISdkUserInfoService() = default;
    // The reference is mutable: whatever a caller writes through it changes the record it refers
    // to, not a copy.
    virtual SdkUserRecord& UserRecord() = 0;
    // The optional keeps "no value" apart from an empty string, so test it before dereferencing.
    virtual const std::optional<std::string>& openId() const = 0;
    virtual const std::optional<std::string>& token() const = 0;
    virtual void QueryMyInfo(GamePlatform platform, std::function<void(bool, const SdkUserRecord*)> done) = 0;
    virtual void QueryFriends(GamePlatform platform,
                              std::function<void(bool, const std::vector<SdkUserRecord>&)> done) = 0;
};

// Each route has its own method because the arguments differ; the result's channel() tells a
// shared callback which route answered. PayRoute holds a single callback and overwrites it without
// calling it, so a payment started over a pending one leaves the earlier caller unanswered.
class ISdkPayService {
public:
    virtual ~ISdkPayService() = default;
    virtual void GooglePay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                           const std::string& extra, PayDone done) = 0;
    virtual void KiripPay(std::int32_t product, std::int32_t diamond, const std::string& addition,
                          const std::string& channel, const std::string& phoneId, PayDone done) = 0;
};

class ISdkShareService {
public:
    virtual ~ISdkShareService() = default;
    virtual void Share(std::int32_t kind, const std::string& a, const std::string& b, const std::string& c,
                       const std::vector<std::uint8_t>& bytes, ShareDone done) = 0;
};

class ISdkLocationService {
public:
    virtual ~ISdkLocationService() = default;
    // The callback receives a pointer, so check it before reading. The position and its upload are
    // reported apart: uploadResult stays null unless something fills it.
    virtual void QueryMyLocation(bool upload, const std::string& uid,
                                 std::function<void(const ISdkLocationResult*)> done) = 0;
    virtual void QueryNearbyPersonInfo(std::int32_t a, std::int32_t b, std::int32_t c, double latitude,
                                       double longitude, std::function<void(const ISdkNearbyResult*)> done) = 0;
    virtual void ClearNearbyInfo() = 0;
};

}  // namespace client::OrbSdk
