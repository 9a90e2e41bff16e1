// The hall after the login, in process on the packed sample: the start
// scene loads as the program loads it, the client logs in to our loopback
// game server, the login answer opens the hall panel through its script
// module, and the hall's music plays on its channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "effects/audio/ZQAudioMgr.h"
#include "engine/assets/Template.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/render/Shader.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "pack/Pack.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/InProcessStart.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "ui/panels/PanelMgr.h"
#include "engine/ui/UILabel.h"
#include "foundation/l10n/I18NS.h"
#include "ui/panels/CommonUi.h"
#include "ui/screens/GameRankMgr.h"

namespace fs = std::filesystem;

namespace {

int IndexOf(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(HallRoad, AfterTheLoginTheHallOpensThroughItsModuleAndItsMusicPlaysOnChannelZero) {
    testsupport::InProcessGame game;
    ASSERT_TRUE(game.Ready()) << game.error;
    const fs::path& builtin = game.builtin;
    testsupport::GameServerFixture& server = game.server;

    testsupport::LogCapture log;
    engine::NullAudioBackend* audio = engine::NullAudioBackend::Active();
    ASSERT_NE(audio, nullptr);
    audio->ClearRecords();
    {
        testsupport::FrameDriver frames(1.0f / 60.0f);
        engine::Template::LoadScene((builtin / "scenes/start.json").string());
        auto& mgr = client::ZQSystem::ZQAudioMgr::instance();
        // The text of the wait-loading overlay, whenever it shows.
        std::string overlayText;
        auto hallMusic = [&] {
            if (auto* overlay = client::CommonUi::s_waitLoadingPanel.Get())
                if (auto* label = overlay->GetComponentInChildren<engine::UILabel>(true)) overlayText = label->text;
            auto* chn = mgr.channels().music(0);
            return chn && chn->IsPlaying() && chn->GetCurrentClip() &&
                   chn->GetCurrentClip()->name() == "bgm_hall";
        };
        ASSERT_TRUE(frames.StepUntilAnswered(hallMusic, 30000)) << "the hall music never started";

        const auto lines = log.Texts();
        const int login = IndexOf(lines, "Login: login_openid2 response");
        const int regist = IndexOf(lines, "HallPanel.RegistEvent");
        const int show = IndexOf(lines, "HallPanel.OnShow");
        const int music = IndexOf(lines, "ZQAudioMgr PlayMusic: bgm_hall on music chn 0");
        EXPECT_GE(login, 0);
        EXPECT_GT(regist, login);
        EXPECT_GT(show, regist);
        EXPECT_GT(music, show);

        client::BasePanel* hall = client::PanelMgr::instance().getPanel(2);
        ASSERT_NE(hall, nullptr);
        EXPECT_TRUE(hall->IsOnShow());
        EXPECT_EQ(hall->sceneObject()->name(), "HallPanel");
        // What the headless backend heard: the hall's clip played on music
        // channel 0, fading in to full.
        bool played = false;
        for (const auto& r : audio->Records(engine::NullAudioBackend::Kind::Play))
            played = played || (r.source == "music chn 0" && r.clip == "bgm_hall");
        EXPECT_TRUE(played);
        frames.Step(60);
        EXPECT_FLOAT_EQ(mgr.channels().music(0)->source()->volume(), 1.0f);

        // The hall's script asks for the gold ranking's first page: the
        // overlay shows its text while the list comes in, the script is
        // handed the eight rows in the order they came, and the overlay goes.
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return log.Contains("Rank: 8 rows for gold"); }, 10000));
        EXPECT_EQ(overlayText, client::I18NS::GetStr(client::GameRankMgr::kWaitTextId));
        EXPECT_FALSE(overlayText.empty());
        EXPECT_FALSE(client::CommonUi::s_waitLoadingPanel) << "the overlay went";
        EXPECT_EQ(log.Count("Rank: 8 rows for gold"), 1u);
        EXPECT_EQ(server->RequestCount("get_gold_rank"), 1);
        for (const auto& q : server->Requests())
            if (q.name == "get_gold_rank") EXPECT_EQ(client::SpObject::GetInt(q.value, "rank_page"), 1);
        auto rows = client::GameRankMgr::ins().GetRankData(client::RankType::gold);
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 8u);
        for (int i = 0; i < 8; ++i) EXPECT_EQ((*rows)[static_cast<size_t>(i)]->rank, i + 1) << "arrival order";
        client::GameRankMgr::ins().RankEventUnRegist();
        client::GameRankMgr::ins().Clear();

        // A clean end, as the program ends.
        testsupport::EndInProcessClient();
    }
    testsupport::ResetAfterInProcessStart();
}

}  // namespace
