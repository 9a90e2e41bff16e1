#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/core/GamePreloader.h"
#include "startup/core/GlobalObjs.h"
#include "support/FrameDriver.h"

namespace {

using client::EventDispatcher;
using client::GamePreloader;

class GamePreloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel_ = engine::SceneObject::Create("GamePanel");
        client::GlobalObjs::s_gamePanel = panel_;
    }
    void TearDown() override { client::GlobalObjs::s_gamePanel.Reset(); }

    testsupport::FrameDriver frames_{1.0f / 30.0f};
    engine::SceneObject* panel_ = nullptr;
};

TEST_F(GamePreloaderTest, RunsStepsInOrderAcrossFramesWithTheirPauses) {
    std::vector<std::string> ran;
    int finished = 0;
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", [&] { ++finished; });
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sceneObject()->name(), "PreloaderPanel");
    EXPECT_EQ(p->sceneObject()->parent(), panel_);

    GamePreloader::Action asyncDone;
    p->AddAsyncStep(
        [&](GamePreloader::Action done) {
            ran.push_back("async");
            asyncDone = std::move(done);
        },
        0.01f);
    p->AddStep([&] { ran.push_back("sync1"); }, 0.1f);
    p->AddStep([&] { ran.push_back("sync2"); }, 0.01f);
    p->Run();
    // Steps queued after the start belong to no run.
    p->AddStep([&] { ran.push_back("late"); }, 0.01f);

    EXPECT_EQ(ran, std::vector<std::string>{"async"});
    frames_.Step(20);  // the async step has not called back: nothing moves
    EXPECT_EQ(ran, std::vector<std::string>{"async"});
    EXPECT_FLOAT_EQ(p->progress(), 0.0f);

    asyncDone();
    frames_.Step(2);  // seen done, then its 0.01 s pause
    EXPECT_EQ(ran, (std::vector<std::string>{"async", "sync1"}));
    EXPECT_FLOAT_EQ(p->progress(), 1.0f / 3.0f);

    // sync1 pauses 0.1 s: three frames of 1/30 s.
    frames_.Step(2);
    EXPECT_EQ(ran.size(), 2u);
    frames_.Step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"async", "sync1", "sync2"}));

    frames_.Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(p->finished());
    EXPECT_FLOAT_EQ(p->progress(), 2.0f / 3.0f);
    EXPECT_EQ(p->queuedCount(), 0u);  // the late step is dropped with the queue
    frames_.Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(GamePreloaderTest, ProgressEventsMoveTheBarForwardOnly) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    auto& d = EventDispatcher::instance();
    struct Case {
        engine::ValueList args;
        float expected;
    };
    const std::vector<Case> cases = {
        {{}, 0.07f},                       // no argument: 7 percent
        {{engine::Value(0.01f)}, 0.08f},   // a single-precision step
        {{engine::Value(0.02)}, 0.10f},    // a double-precision step
        {{engine::Value("0.5")}, 0.10f},   // a text adds nothing
        {{engine::Value(5)}, 0.10f},       // neither does an integer
        {{engine::Value(2.0f)}, 0.10f},    // above 1: ignored
        {{engine::Value(-0.05f)}, 0.10f},  // backwards: ignored
    };
    for (const auto& c : cases) {
        d.DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE", c.args);
        EXPECT_NEAR(p->progress(), c.expected, 1e-6) << ::testing::PrintToString(c.args.size());
    }
    p->ShowProgress(0.05f);
    EXPECT_NEAR(p->progress(), 0.10f, 1e-6);
}

TEST_F(GamePreloaderTest, DestroyEventRemovesEveryPanelAndItsHandlers) {
    GamePreloader* a = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    GamePreloader* b = GamePreloader::Create("PreloadingPanel2.prefab", nullptr);
    engine::Ref<GamePreloader> ra(a), rb(b);
    auto& d = EventDispatcher::instance();
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_DESTROY_PANEL"), 2u);
    d.DispatchEvent("GAME_PRELOADER_DESTROY_PANEL");
    frames_.Step(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_DESTROY_PANEL"), 0u);
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_PROGRESS_UPDATE"), 0u);
    d.DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE");  // reaches nobody
}

TEST_F(GamePreloaderTest, AnAsyncStepCompletedAfterThePanelIsGoneIsHarmless) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    GamePreloader::Action late;
    p->AddAsyncStep([&](GamePreloader::Action done) { late = std::move(done); }, 0.01f);
    p->Run();
    engine::DestroyImmediate(p->sceneObject());
    frames_.Step(1);
    ASSERT_TRUE(late);
    late();
    frames_.Step(2);
}

}  // namespace
