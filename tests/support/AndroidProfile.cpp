#include "support/AndroidProfile.h"

#include <stdexcept>

#include "engine/android/JavaSide.h"
#include "engine/core/Application.h"
#include "support/Paths.h"

namespace testsupport {

void LoadDefaultAndroidProfile() {
    const std::string path = (SourceDir() / "resources/builtin/android_profile.json").string();
    if (!engine::android::JavaSide::LoadProfileFile(path))
        throw std::runtime_error("the built-in Android profile does not load: " + path);
}

ScopedAndroidProfile::ScopedAndroidProfile(const std::string& json) {
    if (!engine::android::JavaSide::LoadProfileText(json, "test profile"))
        throw std::runtime_error("the test's Android profile does not load");
}

ScopedAndroidProfile::ScopedAndroidProfile() {
    engine::android::JavaSide::Reset();
}

ScopedAndroidProfile::~ScopedAndroidProfile() {
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Application::SetNetworkInterfaces({});
    LoadDefaultAndroidProfile();
}

}  // namespace testsupport
