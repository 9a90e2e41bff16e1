#pragma once

#include <string>
#include <vector>

namespace client {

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

    bool sdkInited() const { return sdkInited_; }
    bool adsInited() const { return adsInited_; }

private:
    bool sdkInited_ = false;
    bool adsInited_ = false;
};

}  // namespace client
