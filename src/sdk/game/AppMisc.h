#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/JavaSide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"

namespace client::OrbSdk {

// (url, source app, extra). The source app is none when the message held
// something else than a text under "app".
using OnWakeupCallback =
    std::function<void(const std::optional<std::string>& url, const std::optional<std::string>& app,
                       const engine::Value& extra)>;

// Facts about the phone and the app, and a few app-level actions, mostly
// answered by the app's Java helper class. Without that class each
// operation gives its fallback (the Part's default where one is named, else
// the empty text, 0 or false; the network counts as there). A Java
// exception is the caller's, as an engine error, except where noted.
class AppMisc {
public:
    static constexpr const char* kJavaClassName = "com.kelvora.orbsdk.AppMiscHelper";
    static constexpr const char* kMsaClassName = "com.kelvora.orbsdk.MsaSdkHelper";
    static constexpr const char* kAppStoreId = "com.marevo.id";

    // Once: the object "ReceiveGameObj" with its receiver, kept across scenes.
    static void Init();

    static std::string GetLaunchOptionsURL();
    static std::string GetLaunchOptionsSourceApplication();
    // Only the first call in a run does anything.
    static void HandleLuanchOptionsUrlToEmitWakeup();
    static std::string GetSimProvider();
    // "wifi" on a local area network, else "unknown"; logged.
    static std::string GetNetworkName();
    static std::string GetDeviceIMEI();
    static std::string GetAndroidId();
    static std::string GetMacAddress();
    static std::string GetIDFA() { return ""; }
    static std::string GetWebViewUserAgent();
    // The first IPv4 unicast address of the device's interfaces, or "".
    static std::string GetIpAddress();
    static bool IsLowMemory();
    static std::int64_t GetSystemAvaialbeMemorySize();
    static void SetClipboard(const std::string& text);
    static std::string GetClipboard() { return "not implement"; }
    static bool IsNetworkAvailable();
    static void InstallApk(const std::string& path);
    // Logs "CreateDirectory error." and a second error line with the reason,
    // and answers false, when the Java side cannot.
    static bool CreateDirectory(const std::string& path);
    // A folder with that many bytes free; the persistent data folder followed
    // by "/Brinx3d_update" when the answer is empty.
    static std::string GetDownloadPathByNeedSize(std::int64_t bytes);
    static bool DirectoryCanRead(const std::string& path);
    static bool DirectoryCanWrite(const std::string& path);
    static std::string GetPhoneModel();
    static bool DirectoryHasAvailableSize(const std::string& path, std::int64_t bytes);
    static bool CheckPermission(const std::string& permission);
    static void GotoAppStore();
    // "HK" or "TW" ("TW" without the helper).
    static std::string GetCountry();
    // "HK", "TW" or "USD" ("USD" without the helper).
    static std::string GetCurrencyCountry();
    static std::string GetDeveceID();
    static std::string GetADID();
    static bool IsIPhoneX() { return false; }
    static void ThrowJavaException();
    static std::string GetChannelMsg();
    static bool IsEmulator();
    // The answer comes later through the bridge (function id 42).
    static void GetOAID(std::function<void(const std::string&)> completion);
    static std::string RandomUUID();
    static bool OpenFaceBookApp(const std::string& link);

    // The country rules applied to the helper's answer.
    static std::string MapCountry(const std::string& raw);
    static std::string MapCurrencyCountry(const std::string& raw);

    // The wake-up event; safe to add and remove from any thread.
    static int AddOnWakeup(OnWakeupCallback callback);
    static void RemoveOnWakeup(int id);
    static bool HasOnWakeup();
    static void RaiseOnWakeup(const std::optional<std::string>& url, const std::optional<std::string>& app);
    // Set by the scripts; nothing calls it on this platform.
    static std::function<void()> onQuitGame;

    static void ResetForTest();
};

// Takes the wake-up messages the Java side sends to "ReceiveGameObj".
class ReceiveGameObj : public engine::Behaviour, public engine::android::IJavaMessageReceiver {
public:
    static constexpr const char* kObjectName = "ReceiveGameObj";
    void OnAwake(const std::string& json);
    bool OnJavaMessage(const std::string& method, const std::string& text) override;
};

}  // namespace client::OrbSdk
