#pragma once

#include <cstdint>
#include <string>

namespace client::OrbSdk {

// Device helpers. Without the native helper they give their fallbacks.
class AppMisc {
public:
    // "HK" or "TW"; "MO" counts as "HK"; "TW" without the native helper.
    static std::string GetCountry();
    // "HK", "TW" or "USD"; "USD" without the native helper.
    static std::string GetCurrencyCountry();
    static std::string GetSimProvider();
    // "wifi" on a local area network, else "unknown".
    static std::string GetNetworkName();
    static std::int64_t GetSystemAvaialbeMemorySize();
    static std::string GetChannelMsg();
    static bool IsEmulator();
    static void SetClipboard(const std::string& text);
    // Whether the social app opened the link.
    static bool OpenFaceBookApp(const std::string& link);

    // The country rules applied to the native helper's answer.
    static std::string MapCountry(const std::string& raw);
    static std::string MapCurrencyCountry(const std::string& raw);
};

}  // namespace client::OrbSdk
