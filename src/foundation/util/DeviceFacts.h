#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace client {

// What the device tells about itself, as the lower layers read it. The
// answers come from the platform SDK bridge (and the advertising id from the
// local player's data), which sit above every layer that asks, so the
// composition root points these at them at start. Unset, each gives what a
// device without the native helper gives; the readers below never need to
// test for that.
struct DeviceFacts {
    static std::function<std::string()> country;           // "TW"
    static std::function<std::string()> currencyCountry;   // "USD"
    static std::function<std::int64_t()> availableMemory;  // bytes; 0
    static std::function<bool()> isEmulator;               // false
    static std::function<void(const std::string&)> setClipboard;
    static std::function<std::string()> deviceUniqueId;  // ""
    static std::function<std::string()> oaid;            // "": not known yet
    static std::function<bool()> isNetworkAvailable;     // true: let the attempt tell
    static std::function<std::string()> networkName;     // "unknown"; "wifi" on a local area network
    static std::function<std::string()> simProvider;     // "": no SIM operator
    static std::function<std::string()> uploadUuid;      // "": no launch report built yet

    static std::string Country();
    static std::string CurrencyCountry();
    static std::int64_t AvailableMemory();
    static bool IsEmulator();
    static void SetClipboard(const std::string& text);
    static std::string DeviceUniqueId();
    static std::string Oaid();
    static bool IsNetworkAvailable();
    static std::string SimProvider();
    static std::string NetworkName();
    static std::string UploadUuid();
};

}  // namespace client
