#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/bridge/SdkJson.h"

namespace client::OrbSdk {

enum class PermissionState : std::int32_t { Ok = 0, No = 1, Never = 2 };
enum class PermissionResult : std::int32_t { Ok = 0, Error = 1, AndVerLt23 = 2 };

// (result, the permission names, their states): the lists are null unless
// the request was answered.
using PermissionCallback = std::function<void(PermissionResult result, const std::vector<std::string>* names,
                                              const std::vector<PermissionState>* states)>;

// Asks the Android side for runtime permissions; the answer comes back as a
// bridge message (function id CheckPermission) for the request's callback
// id. Requests and replies on the main thread; listeners may be added and
// removed from any thread.
class PermissionHelper {
public:
    static constexpr const char* kJavaClassName = "com.kelvora.orbsdk.OrbSdkPermissionHelper";

    // Whether the permission is granted, without asking.
    static bool CheckPermission(const std::string& name);
    // The names separated by ";" (an empty part stays a name).
    static void RequestPermissions(const std::string& names, PermissionCallback callback);
    // Without the Java class the callback gets Error at once and nothing
    // stays registered.
    static void RequestPermissions(const std::vector<std::string>& names, PermissionCallback callback);

    // Told of every answered request, before its own callback.
    static int AddResultListener(PermissionCallback listener);
    static void RemoveResultListener(int id);

    static void ResetForTest();

private:
    static void OnReply(const SdkJsonTable& message, const PermissionCallback& callback);
};

}  // namespace client::OrbSdk
