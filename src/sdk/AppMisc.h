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
    // The network is there whenever the device has one; a Linux host always has.
    static bool IsNetworkAvailable();
    // A folder with at least that many bytes free; without a platform answer
    // the persistent data folder followed by "/Brinx3d_update".
    static std::string GetDownloadPathByNeedSize(std::int64_t bytes);
    // Creates the folder (and its parents). A failure is logged as the error
    // "CreateDirectory error." and a second error line with the reason, and
    // answers false.
    static bool CreateDirectory(const std::string& path);
    // Asks the platform to install the app package file.
    static void InstallApk(const std::string& path);
    // Opens the app's page in the platform's store.
    static void GotoAppStore();
    // Whether the social app opened the link.
    static bool OpenFaceBookApp(const std::string& link);

    // The country rules applied to the native helper's answer.
    static std::string MapCountry(const std::string& raw);
    static std::string MapCurrencyCountry(const std::string& raw);
};

}  // namespace client::OrbSdk
