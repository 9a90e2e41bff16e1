#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/android/JavaSide.h"
#include "engine/android/SocialSdks.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "sdk/bridge/CallbackRecv.h"
#include "sdk/bridge/FacebookLogin.h"
#include "sdk/bridge/SdkManager.h"
#include "sdk/bridge/SdkPay.h"
#include "sdk/game/AppMisc.h"
#include "sdk/game/PermissionHelper.h"
#include "sdk/game/PlatformSdkMgr.h"
#include "support/AndroidProfile.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/screens/UniWebRoot.h"

namespace sdktest {

// The SDK's process-wide pieces as a fresh start has them, a phone with
// the given profile (the built-in one by default), a persistent folder of
// the test's own and a frame driver; all undone at the end.
class SdkWorld {
public:
    explicit SdkWorld(const std::string& profile = "") {
        engine::Application::SetPersistentDataPath(dir.str());
        engine::Prefs::Reload();
        engine::Settings::SetValue(
            "sdk", nlohmann::json{{"facebookAppId", "fb-app"},
                                  {"lineChannelId", "line-channel"},
                                  {"urlScheme", "fishclient"},
                                  {"kiripPayerMobile", "0900000000"},
                                  {"kiripPayerEmail", "payer@example.invalid"},
                                  {"kiripPayerName", "sample payer"},
                                  {"activityClass", "com.fishclient.game.MainActivity"},
                                  {"fileProviderAuthority", "com.fishclient.game.fileprovider"}});
        Forget();
        if (!profile.empty()) scoped = std::make_unique<testsupport::ScopedAndroidProfile>(profile);
    }
    ~SdkWorld() {
        Forget();
        scoped.reset();
        client::PlatformSdkMgr::clock = nullptr;
        engine::Application::SetPersistentDataPath("");
        engine::Prefs::Reload();
    }
    static void Forget() {
        using namespace client;
        PlatformSdkMgr::ResetForTest();
        OrbSdk::SdkApiBridge::ResetForTest();
        OrbSdk::SdkFacade::ResetForTest();
        OrbSdk::AppMisc::ResetForTest();
        OrbSdk::GooglePayAndroid::ResetForTest();
        OrbSdk::KiripPayAndroid::ResetForTest();
        FacebookLogin::ResetForTest();
        LineLogin::ResetForTest();
        UniWebRoot::ResetForTest();
        OrbSdk::PermissionHelper::ResetForTest();
        engine::android::JavaSide::ClearCalls();
        engine::android::FacebookSdk::Reset();
        engine::android::LineSdk::Reset();
    }

    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    testsupport::FrameDriver frames;
    std::unique_ptr<testsupport::ScopedAndroidProfile> scoped;
};

}  // namespace sdktest
