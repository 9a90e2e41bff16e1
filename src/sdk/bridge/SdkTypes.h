#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace client {

// The game's login platform.
enum class GamePlatform : std::int32_t { None = -1, Facebook = 4, Line = 14 };
// "None", "Facebook", "Line", or the number for any other value.
std::string GamePlatformName(GamePlatform p);

}  // namespace client

namespace client::OrbSdk {

// The SDK's result codes.
enum class SdkErr : std::int32_t {
    Ok = 0,
    Unknown = -1,
    UserCancel = -2,
    OrbSdkErrNoRetResult = 1,
    OrbSdkErrJsonFmtError = 2,
    OrbSdkErrJsonParseDataErr = 3,
    OrbSdkErrException = 4,
    SdkErr = 5,
    SdkErrRespArgsMiss = 6,
    SdkSettingsErr = 7,
    SdkVerifyErr = 8,
    SdkNoPermision = 9,
    SdkArgsErr = 10,
    SdkNetworkErr = 11,
    LocaltionOkUploadErr = 12,
    NoPermision = 13,
};

// The codes of share results.
enum class ShareErr : std::int32_t {
    Ok = 0,
    Unknown = -1,
    UserCancel = -2,
    NotInstallWX = -3,
    Comm = 1,
    SentFailed = 3,
    AuthDenied = 4,
    Unsupport = 5,
    Ban = 6,
};

enum class AdType : std::int32_t { Reward = 0, Inerstitia = 1 };

enum class LoginType : std::int32_t { None = 0, Facebook = 1, Line = 2 };

const char* LoginTypeName(LoginType t);
// 4: Facebook, 14: Line, anything else: None.
LoginType ToLoginType(GamePlatform p);

enum class PayChannel : std::int32_t { Google = 0, Kirip = 1 };

using SdkExtra = std::map<std::string, std::string>;

struct ISdkResult {
    virtual ~ISdkResult() = default;
    std::int32_t code = 0;
    std::optional<std::string> message;
    SdkExtra extra;
    bool cancelled = false;
};

struct ISdkLoginResult : ISdkResult {
    std::string openId, token, refreshToken;
};

struct ISdkPayResult : ISdkResult {
    virtual PayChannel channel() const = 0;
};

struct ISdkShareResult : ISdkResult {};

struct ISdkLocationResult : ISdkResult {
    double longitude = 0, latitude = 0;
    std::string country, province, city, cityCode;
    std::shared_ptr<ISdkResult> uploadResult;
};

struct ISdkNearbyResult : ISdkResult {
    std::vector<std::string> nearbyItems;
    std::vector<float> nearbyValues;
};

struct SdkLocationInfo {
    double longitude = -1, latitude = -1;
    std::string country, province, city, cityCode;
    std::int32_t distance = 0;
};

struct SdkUserRecord {
    std::string nickName, openId, gender, headUrl;
    std::shared_ptr<SdkLocationInfo> location;
};

// The location module's result.
struct LbsLocationInfoResult {
    bool isOk = false, needShowDesc = false;
    std::string descStr;
    double longitude = 0, latitude = 0;
    std::string country, province, city, cityCode;
    std::string ToString() const;
};

struct LbsNearbyInfoResult {
    bool isOk = false, needShowDesc = false;
    std::string descStr;
    std::vector<std::string> nearbyItems;
    std::vector<float> nearbyValues;
};

// A login as the game sees it.
struct PlatformSdkLoginResult : ISdkLoginResult {
    bool isOk = false;
    bool needShowDesc = false;
    std::string descStr;
    std::string accessToken;
    std::string pf, pfKey, openKey;
    // Nine lines for the log; the two token lines carry a mark, never the token.
    std::string ToString() const;
};

// A payment as the game sees it.
struct PayResult {
    bool isOk = false;
    bool needShowDesc = false;
    std::string descStr;
    bool isCanclled = false;
};

}  // namespace client::OrbSdk
