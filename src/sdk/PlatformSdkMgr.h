#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace client {

// What a login through the platform SDK gives the local player.
struct SdkLoginResult {
    std::string openKey, pf, pfKey, sdkOpenId, accessToken, refreshToken, nickName, gender, headUrl;
    // Unix time in milliseconds after which the stored refresh token is
    // cleared; none (below 0) keeps the stored expiry.
    std::int64_t tokenExpiresAtMs = -1;
};

// The game's single entry to the platform SDK.
class PlatformSdkMgr {
public:
    static PlatformSdkMgr& instance();

    void InitSdk();
    void InitAdsSDK();
    // Logs "GetDeviceUniqueId"; the device's unique identifier.
    std::string GetDeviceUniqueId();
    // Opens the link through the platform's link opener.
    void OpenUrl(const std::string& link);
    // Asks the platform SDK to open its update page for the address.
    void OpenSdkUpdate(const std::string& address);

    // A login: the local player's login fields, the held (and stored) token
    // and its expiry.
    void OnLoginSuccess(const SdkLoginResult& login);
    // A logout empties the tokens and the open id, held and stored.
    void OnLogout();
    // The stored token for a login without the SDK, once an expired one is
    // cleared; the empty text when there is none.
    std::string GetTokenForLogin();

    bool sdkInited() const { return sdkInited_; }
    bool adsInited() const { return adsInited_; }

private:
    bool sdkInited_ = false;
    bool adsInited_ = false;
};

}  // namespace client
