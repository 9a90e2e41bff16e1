/*
 * Turns platform and login enums into names, maps one to the other, formats location and login
 * results as log text, and reads the SDK settings. Nothing here keeps state between calls; only
 * SdkSettings::Get reaches outside its arguments, to the loaded settings.
 */
#include "sdk/bridge/SdkTypes.h"

#include "engine/core/Settings.h"
#include "sdk/bridge/SdkSettings.h"

namespace client {

std::string GamePlatformName(GamePlatform p) {
    switch (p) {
        case GamePlatform::None: return "None";
        case GamePlatform::Facebook: return "Facebook";
        case GamePlatform::Line: return "Line";
    }
    // With no default case, a value outside the enum lands here and keeps its number: 7 gives "7",
    // while None gives "None" rather than "-1".
    return std::to_string(static_cast<std::int32_t>(p));
}

}  // namespace client

namespace client::OrbSdk {

// Returns string literals, so the pointer stays valid for good. Unlike GamePlatformName, an
// unknown value is reported as "None" and its number is lost.
const char* LoginTypeName(LoginType t) {
    switch (t) {
        case LoginType::Facebook: return "Facebook";
        case LoginType::Line: return "Line";
        default: return "None";
    }
}

// The two enums number the same platforms differently (Line is 14 in one and 2 in the other), so a
// plain cast would give a wrong type.
LoginType ToLoginType(GamePlatform p) {
    switch (p) {
        case GamePlatform::Facebook: return LoginType::Facebook;
        case GamePlatform::Line: return LoginType::Line;
        default: return LoginType::None;
    }
}

std::string LbsLocationInfoResult::ToString() const {
    auto num = [](double d) {
        // std::to_string writes six decimals, so 121.5 becomes "121.500000" and finer digits are
        // rounded away.
        std::string s = std::to_string(d);
        return s;
    };
    return "longitude:" + num(longitude) + "\nlatitude:" + num(latitude) + "\ncountry:" + country +
           "\nprovince:" + province + "\ncity:" + city + "\ncityCode:" + cityCode;
}

std::string PlatformSdkLoginResult::ToString() const {
    // An empty token stays empty, so the log still shows whether a token was present without
    // revealing it.
    auto mark = [](const std::string& t) { return t.empty() ? std::string() : std::string("<redacted>"); };
    auto b = [](bool v) { return v ? std::string("True") : std::string("False"); };
    return "isOk:" + b(isOk) + "\nneedShowDesc:" + b(needShowDesc) + "\ndescStr:" + descStr + "\nopenId:" + openId +
           "\naccessToken:" + mark(accessToken) + "\nrefreshToken:" + mark(refreshToken) + "\npf:" + pf +
           "\npfKey:" + pfKey + "\nopenKey:" + openKey;
}

// Reads the settings afresh on each call; a copy kept by a caller does not follow a later reload.
// Empty strings are passed as the fallbacks.
SdkSettings SdkSettings::Get() {
    using engine::Settings;
    SdkSettings s;
    s.facebookAppId = Settings::GetString("sdk.facebookAppId", "");
    s.lineChannelId = Settings::GetString("sdk.lineChannelId", "");
    s.urlScheme = Settings::GetString("sdk.urlScheme", "");
    s.kiripPayerMobile = Settings::GetString("sdk.kiripPayerMobile", "");
    s.kiripPayerEmail = Settings::GetString("sdk.kiripPayerEmail", "");
    s.kiripPayerName = Settings::GetString("sdk.kiripPayerName", "");
    s.activityClass = Settings::GetString("sdk.activityClass", "");
    s.fileProviderAuthority = Settings::GetString("sdk.fileProviderAuthority", "");
    return s;
}

}  // namespace client::OrbSdk
