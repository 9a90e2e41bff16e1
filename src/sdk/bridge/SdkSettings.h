#pragma once

#include <string>

namespace client::OrbSdk {

// The build's SDK settings, the "sdk" object of the settings file: the
// Facebook app id, the LINE channel id, the app's URL scheme, the Kirip
// payer defaults, the main activity class and the file-provider authority.
struct SdkSettings {
    std::string facebookAppId;
    std::string lineChannelId;
    std::string urlScheme;
    std::string kiripPayerMobile;
    std::string kiripPayerEmail;
    std::string kiripPayerName;
    std::string activityClass;
    std::string fileProviderAuthority;

    // Read from the settings now loaded.
    static SdkSettings Get();
};

}  // namespace client::OrbSdk
