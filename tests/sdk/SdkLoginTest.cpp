/*
 * Feeds hand-made login results to the platform SDK manager and checks where they end up: in the
 * player info held in memory, in the stored settings, and in the token offered for the next login.
 * The fixture gives each of its tests an empty data folder and reloads the preferences around it.
 * The held and the stored refresh token are separate copies, and the tests follow both through
 * logout and expiry. The last test covers folder and network helpers and sets its own data path.
 */
#include <gtest/gtest.h>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/DateTime.h"
#include "foundation/config/GData.h"
#include "sdk/AppMisc.h"
#include "sdk/PlatformSdkMgr.h"
#include "support/TempDir.h"

using namespace client;

namespace {

struct SdkLoginTest : ::testing::Test {
    testsupport::TempDir dir;
    // The path is changed before the reload, so the preferences are read from the temporary
    // folder.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(dir.str());
        engine::Prefs::Reload();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    // The default of -1 gives a login without an expiry time, and its token is still offered for
    // the next login.
    static SdkLoginResult Login(std::int64_t expiresAt = -1) {
        SdkLoginResult r;
        r.openKey = "ok";
        r.pf = "pf";
        r.pfKey = "pfk";
        r.sdkOpenId = "sdk-1";
        r.accessToken = "at";
        r.refreshToken = "rt-login";
        r.nickName = "Nemo";
        r.gender = "f";
        r.headUrl = "http://pic/nemo.png";
        r.tokenExpiresAtMs = expiresAt;
        return r;
    }
};

TEST_F(SdkLoginTest, ALoginFillsThePlayerAndALogoutClearsTokensAndOpenId) {
    PlatformSdkMgr& sdk = PlatformSdkMgr::instance();
    MyInfoMgr& me = MyInfoMgr::instance();
    // Set by hand because the login result carries the SDK's own id, not this one; logout has to
    // clear it all the same.
    me.SetOpenId(std::string("open-1"));
    sdk.OnLoginSuccess(Login());
    EXPECT_EQ(me.openKey(), std::optional<std::string>("ok"));
    EXPECT_EQ(me.sdkOpenId(), std::optional<std::string>("sdk-1"));
    EXPECT_EQ(me.nickName(), "Nemo");
    EXPECT_EQ(me.gender(), "f");
    EXPECT_EQ(me.headUrl(), std::optional<std::string>("http://pic/nemo.png"));
    EXPECT_EQ(sdk.GetTokenForLogin(), "rt-login");

    sdk.OnLogout();
    EXPECT_EQ(me.accessToken(), std::optional<std::string>(""));
    EXPECT_EQ(me.refreshToken(), std::optional<std::string>(""));
    EXPECT_EQ(me.openId(), std::optional<std::string>(""));
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, "x"), "");
    EXPECT_EQ(sdk.GetTokenForLogin(), "");
}

TEST_F(SdkLoginTest, AnExpiredStoredTokenIsClearedBeforeATokenLogin) {
    PlatformSdkMgr& sdk = PlatformSdkMgr::instance();
    const std::int64_t now = engine::UnixMillisecondsNow();
    sdk.OnLoginSuccess(Login(now + 60'000));
    EXPECT_EQ(GData::Get(GDataType::SdkLoginGetTokenTime, ""), std::to_string(now + 60'000));
    EXPECT_EQ(sdk.GetTokenForLogin(), "rt-login");
    // Moves the stored expiry one millisecond into the past without touching the token, so time
    // alone makes it unusable.
    GData::Set(GDataType::SdkLoginGetTokenTime, std::to_string(now - 1));
    EXPECT_EQ(sdk.GetTokenForLogin(), "");
    EXPECT_EQ(MyInfoMgr::instance().refreshToken(), std::optional<std::string>("rt-login"))
        << "the held one stays";
}

TEST(AppMiscPlatform, DownloadFolderWithoutABridgeAndFolderCreation) {
    testsupport::TempDir dir;
    engine::Application::SetPersistentDataPath(dir.str());
    // Without a bridge the folder lies under the persistent data path; the size asked for here is
    // 1048576 bytes.
    EXPECT_EQ(OrbSdk::AppMisc::GetDownloadPathByNeedSize(1 << 20), dir.str() + "/Brinx3d_update");
    // Neither "a" nor "b" exists yet, so the parent folder has to be created as well.
    EXPECT_TRUE(OrbSdk::AppMisc::CreateDirectory(dir.str() + "/a/b"));
    EXPECT_TRUE(OrbSdk::AppMisc::IsNetworkAvailable());
    engine::Application::Reset();
}

}  // namespace
