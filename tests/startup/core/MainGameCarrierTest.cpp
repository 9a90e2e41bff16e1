#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "startup/core/BaseGameCarrier.h"
#include "startup/core/MainGameCarrier.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace {

using client::MainGameCarrier;

TEST(MainGameCarrier, InitialisesTheModulesInTheirFixedOrder) {
    std::vector<std::string> names;
    for (const auto& step : MainGameCarrier::GameModules()) names.push_back(step.name);
    const std::vector<std::string> expected = {"ArcadeMonsterCfg",
                                               "MonsterMgr",
                                               "StoryManager",
                                               "ZhangFengYuCfg",
                                               "FishKingManager",
                                               "FishScatteringCfg",
                                               "XmlCfgLoader",
                                               "ShakeCamera",
                                               "FestivalFishCfg",
                                               "FlyCoinConfig",
                                               "HeadTextureCache",
                                               "ScreenCapture",
                                               "Fps",
                                               "Criterion",
                                               "ColliderManager",
                                               "ScreenBorder",
                                               "MyInfoMgr",
                                               "HeartbeatSender",
                                               "RoomSyncMgr",
                                               "FireNetCache",
                                               "AttackCommander",
                                               "FlyCoinMgr",
                                               "AddScoreShowMgr",
                                               "SoldierMgr",
                                               "ModuleDownloadSystem",
                                               "Game.Init"};
    EXPECT_EQ(names, expected);
}

TEST(MainGameCarrier, AFailingModuleIsLoggedAndTheLaterOnesStillRun) {
    testsupport::LogCapture log;
    std::vector<std::string> ran;
    std::vector<MainGameCarrier::ModuleStep> steps = {
        {"First", [&] { ran.push_back("First"); }},
        {"Broken", [&] { throw std::runtime_error("table is bad"); }},
        {"Third", [&] { ran.push_back("Third"); }},
        {"Game.Init", [&] { ran.push_back("Game.Init"); }},
    };
    auto failed = MainGameCarrier::RunModuleSteps(steps);
    EXPECT_EQ(ran, (std::vector<std::string>{"First", "Third", "Game.Init"}));
    EXPECT_EQ(failed, std::vector<std::string>{"Broken"});
    ASSERT_EQ(log.Count("InitGameModules: Broken failed"), 1u);
    EXPECT_TRUE(log.Contains("table is bad"));
}

TEST(MainGameCarrier, BaseStartLogsAndTheFrameWorkIsHarmlessBeforeStart) {
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    client::BaseGameCarrier base;
    base.OnStart();
    EXPECT_TRUE(log.Contains("BaseGameCarrier OnStart"));

    MainGameCarrier carrier;
    carrier.OnAwake();
    ASSERT_NE(carrier.inputCtrler(), nullptr);
    for (int i = 0; i < 5; ++i) {
        carrier.OnUpdate();
        carrier.OnFixedUpdate();
        frames.Step(1);
    }
    carrier.OnApplicationFocus(false);
    carrier.OnApplicationPause(true);  // no connection object at all: nothing to tell
}

}  // namespace
