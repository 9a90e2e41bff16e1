/*
 * With nothing set up but the persistent data path, the download folder falls back to a fixed name
 * below that path, and a nested folder is created in one call.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "sdk/game/AppMisc.h"
#include "support/TempDir.h"

using namespace client;

namespace {

TEST(AppMiscPlatform, DownloadFolderWithoutABridgeAndFolderCreation) {
    testsupport::TempDir dir;
    engine::Application::SetPersistentDataPath(dir.str());
    EXPECT_EQ(OrbSdk::AppMisc::GetDownloadPathByNeedSize(1 << 20), dir.str() + "/Brinx3d_update");
    EXPECT_TRUE(OrbSdk::AppMisc::CreateDirectory(dir.str() + "/a/b"));
    EXPECT_TRUE(OrbSdk::AppMisc::IsNetworkAvailable());
    engine::Application::Reset();
}

}  // namespace
