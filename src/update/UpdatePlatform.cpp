/*
 * Forwards the update's platform requests to functions set from outside, and logs an error by name
 * for one that is unset.
 */
#include "update/UpdatePlatform.h"

#include "foundation/log/GameLogger.h"

namespace client {

std::function<void(const std::string&)> UpdatePlatform::installApk;
std::function<void()> UpdatePlatform::gotoAppStore;
std::function<void(const std::string&)> UpdatePlatform::openSdkUpdate;

namespace {
void Unwired(const char* what) {
    GameLogger::LogError(std::string("UpdatePlatform.") + what + ": no platform bridge");
}
}  // namespace

void UpdatePlatform::InstallApk(const std::string& path) {
    // Called through a copy, so the function may replace the static while it runs; returning here
    // skips the error below.
    if (auto f = installApk) return f(path);
    Unwired("InstallApk");
}

void UpdatePlatform::GotoAppStore() {
    if (auto f = gotoAppStore) return f();
    Unwired("GotoAppStore");
}

void UpdatePlatform::OpenSdkUpdate(const std::string& address) {
    if (auto f = openSdkUpdate) return f(address);
    Unwired("OpenSdkUpdate");
}

}  // namespace client
