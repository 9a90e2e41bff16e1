#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "sdk/game/AppMisc.h"
#include "sdk/bridge/FacebookLogin.h"
#include "sdk/game/PlatformSdkMgr.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::FacebookLogin;
using client::OrbSdk::AppMisc;

TEST(AppMisc, CountryRulesAndFallbacks) {
    struct Case {
        const char *raw, *country, *currency;
    };
    const Case cases[] = {
        {"mo", "HK", "HK"}, {"HK", "HK", "HK"}, {"tw", "TW", "TW"}, {"US", "TW", "USD"}, {"", "TW", "USD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(AppMisc::MapCountry(c.raw), c.country) << c.raw;
        EXPECT_EQ(AppMisc::MapCurrencyCountry(c.raw), c.currency) << c.raw;
    }
    EXPECT_EQ(AppMisc::GetCountry(), "TW");
    EXPECT_EQ(AppMisc::GetCurrencyCountry(), "USD");
}

TEST(PlatformSdkMgr, DeviceUniqueIdComesFromTheEngine) {
    testsupport::LogCapture logs;
    engine::Application::SetDeviceUniqueIdentifier("dev-42");
    EXPECT_EQ(client::PlatformSdkMgr::instance().GetDeviceUniqueId(), "dev-42");
    EXPECT_TRUE(logs.Contains("GetDeviceUniqueId"));
    client::PlatformSdkMgr::instance().OpenUrl("https://example.org/fans");
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://example.org/fans");
    engine::Application::Reset();
}

TEST(FacebookLogin, InstallRefIsWrittenOncePerInstallation) {
    testsupport::TempDir dir;
    engine::Application::SetPersistentDataPath(dir.str());
    engine::Prefs::Reload();
    auto& fb = FacebookLogin::instance();
    fb.SetAppUrlScheme("fishapp");
    fb.OnDeferredAppLink(std::nullopt);
    fb.OnDeferredAppLink(std::string("other://x"));
    fb.OnDeferredAppLink(std::string("fishapp://"));
    EXPECT_FALSE(engine::Prefs::HasKey("install_ref"));
    fb.OnDeferredAppLink(std::string("fishapp://campaign=7"));
    fb.OnDeferredAppLink(std::string("fishapp://campaign=8"));
    EXPECT_EQ(fb.deferredLink(), std::optional<std::string>("campaign=8"));
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetString("install_ref"), "campaign=7");
    engine::Application::Reset();
    engine::Prefs::Reload();
}

TEST(AppMisc, StorageAndNetworkOfThisPlatform) {
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    engine::Application::SetPersistentDataPath(dir.str());
    EXPECT_TRUE(AppMisc::IsNetworkAvailable());
    EXPECT_EQ(AppMisc::GetDownloadPathByNeedSize(1 << 30), dir.str() + "/Brinx3d_update");
    EXPECT_TRUE(AppMisc::CreateDirectory((dir / "a/b/c").string()));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a/b/c"));
    EXPECT_TRUE(AppMisc::CreateDirectory((dir / "a/b/c").string())) << "already there";
    dir.Write("file", "x");
    EXPECT_FALSE(AppMisc::CreateDirectory((dir / "file/sub").string()));
    EXPECT_FALSE(AppMisc::CreateDirectory((dir / "file").string()));
    EXPECT_EQ(logs.Count("CreateDirectory error."), 2u);
    engine::Application::Reset();
}
