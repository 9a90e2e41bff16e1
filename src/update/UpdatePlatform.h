#pragma once

#include <functional>
#include <string>

namespace client {

// What the hot update asks of the platform bridge, which sits above it; the
// composition root points these at the bridge. Unset, a call is logged as
// an error and does nothing.
struct UpdatePlatform {
    // Hands an app package file to the platform's installer.
    static std::function<void(const std::string& path)> installApk;
    // Opens the app's page in the platform's store.
    static std::function<void()> gotoAppStore;
    // Opens the platform SDK's update page for the address.
    static std::function<void(const std::string& address)> openSdkUpdate;

    static void InstallApk(const std::string& path);
    static void GotoAppStore();
    static void OpenSdkUpdate(const std::string& address);
};

}  // namespace client
