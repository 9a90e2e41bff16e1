#include "sdk/PlatformSdkMgr.h"

#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"
#include "sdk/JavaCallRecord.h"

namespace client {

PlatformSdkMgr& PlatformSdkMgr::instance() {
    static PlatformSdkMgr s;
    return s;
}

// The SDK service modules come with the Java-side bridge; starting them is
// a no-op here.
void PlatformSdkMgr::InitSdk() {
    sdkInited_ = true;
}

void PlatformSdkMgr::InitAdsSDK() {
    adsInited_ = true;
}

std::string PlatformSdkMgr::GetDeviceUniqueId() {
    GameLogger::Log("GetDeviceUniqueId");
    return engine::Application::deviceUniqueIdentifier();
}

void PlatformSdkMgr::OpenUrl(const std::string& link) {
    engine::Application::OpenURL(link);
}

void PlatformSdkMgr::OpenSdkUpdate(const std::string& address) {
    JavaCallRecord::Add("PlatformSdkMgr", "OpenSdkUpdate", address);
}

}  // namespace client
