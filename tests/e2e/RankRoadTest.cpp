// The gold ranking after the login, in process on the packed sample: the
// hall's script asks for it, the overlay with its text shows while the list
// comes in from our loopback game server, the script is handed the eight
// rows in the order they came, and the overlay goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/ui/UILabel.h"
#include "foundation/events/TimerThread.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/Logger.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/InProcessStart.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/PanelMgr.h"
#include "ui/screens/GameRankMgr.h"

namespace fs = std::filesystem;

namespace {

// Runs in two waits: the first ends when the server has counted a ranking request, the second when
// the script's row line is in the log. The overlay's text is sampled during the first, since the
// overlay must be gone after the second.
TEST(RankRoad, AfterTheLoginTheGoldRankingComesInUnderItsOverlayAndReachesTheScript) {
    const fs::path builtin = testsupport::SourceDir() / "resources/builtin";
    std::string error;
    ASSERT_TRUE(engine::Settings::Load((builtin / "settings.json").string(), &error)) << error;
    testsupport::GameServerFixture server;
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    ASSERT_TRUE(server.Start());
    testsupport::GameServerFixture::ApplyClientSettings();
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::PrepareInProcessStart(dir, builtin, server.port(), &error)) << error;

    // Capture starts before the scene loads, so the count of row lines at the end covers the whole
    // run.
    testsupport::LogCapture log;
    {
        testsupport::FrameDriver frames(1.0f / 60.0f);
        engine::Template::LoadScene((builtin / "scenes/start.json").string());
        std::string overlayText;
        // The overlay is read before the request count, so the call that ends the wait still takes
        // its sample. The text is only overwritten while an overlay with a label exists, so the
        // last one seen outlives the overlay.
        ASSERT_TRUE(frames.StepUntilAnswered(
            [&] {
                if (auto* overlay = client::CommonUi::s_waitLoadingPanel.Get())
                    if (auto* label = overlay->GetComponentInChildren<engine::UILabel>(true))
                        overlayText = label->text;
                return server->RequestCount("get_gold_rank") > 0;
            },
            30000))
            << "the ranking was never asked for";
        EXPECT_EQ(overlayText, client::I18NS::GetStr(client::GameRankMgr::kWaitTextId));
        // Without this, a missing translation and a never-seen overlay could both be empty and
        // pass the comparison above.
        EXPECT_FALSE(overlayText.empty());
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return log.Contains("Rank: 8 rows for gold"); }, 10000));
        EXPECT_FALSE(client::CommonUi::s_waitLoadingPanel) << "the overlay went";
        auto rows = client::GameRankMgr::ins().GetRankData(client::RankType::gold);
        // Fatal checks, because the loop below dereferences the rows and indexes up to 7.
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 8u);
        // Index 0 must hold rank 1 and index 7 rank 8, so a reordered list fails.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ((*rows)[static_cast<size_t>(i)]->rank, i + 1) << "arrival order";
        for (const auto& q : server->Requests())
            if (q.name == "get_gold_rank") EXPECT_EQ(client::SpObject::GetInt(q.value, "rank_page"), 1);
        EXPECT_EQ(server->RequestCount("get_gold_rank"), 1);
        // The wait above only proves the line came at least once; this rules out a second delivery
        // up to here.
        EXPECT_EQ(log.Count("Rank: 8 rows for gold"), 1u);

        // The ranking singleton outlives this test, so its registration and rows are dropped here,
        // before the facade and Lua close.
        client::GameRankMgr::ins().RankEventUnRegist();
        client::GameRankMgr::ins().Clear();
        client::TimerThread::instance().Initialize();
        client::AppFacade::Shutdown();
        client::LuaManager::Close();
    }
    // Runs after the inner scope has destroyed the frame driver; the log capture is still alive
    // here.
    client::PanelMgr::instance().clearAll();
    client::Logger::instance().ResetForTest();
    engine::Application::Reset();
    engine::Prefs::Reload();
}

}  // namespace
