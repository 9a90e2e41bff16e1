// The preloader on the sample's loading panels: the steps across frames,
// the progress as the panel's label and slider show it, and its events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoadingFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/core/GamePreloader.h"
#include "startup/core/LoadingResAfterFirstLogin.h"
#include "startup/res/WidgetSlot.h"

namespace client::testing_res {
namespace {

class GamePreloaderTest : public LoadingFixture {
protected:
    // The label's text and the slider's value, read from the panel's slots.
    std::string Label(GamePreloader* p) const {
        auto* slots = p->panel()->GetComponent<WidgetSlot>();
        return slots->GetObj<engine::UILabel>("progressLbl")->text;
    }
    float Bar(GamePreloader* p) const {
        auto* slots = p->panel()->GetComponent<WidgetSlot>();
        return slots->GetObj<engine::UISlider>("progressSlider")->value();
    }
    static bool AllOnLayer(const engine::SceneObject* o, int layer) {
        if (o->layer() != layer) return false;
        for (int i = 0; i < o->childCount(); ++i)
            if (!AllOnLayer(o->GetChild(i), layer)) return false;
        return true;
    }
};

TEST_F(GamePreloaderTest, ShowsItsPanelTemplateOnLayer19UnderTheGamePanel) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    ASSERT_NE(p, nullptr);
    engine::SceneObject* holder = p->sceneObject();
    EXPECT_EQ(holder->name(), "PreloaderPanel");
    EXPECT_EQ(holder->parent(), gamePanel);
    EXPECT_NE(holder->GetComponent<engine::UIPanel>(), nullptr);

    ASSERT_NE(p->panel(), nullptr);
    EXPECT_EQ(p->panel()->parent(), holder);
    EXPECT_EQ(p->panel()->name(), "PreloadingPanel(Clone)");
    EXPECT_TRUE(AllOnLayer(p->panel(), GamePreloader::kPanelLayer));
    EXPECT_EQ(Label(p), "0%");
    EXPECT_FLOAT_EQ(Bar(p), 0.0f);
    EXPECT_FALSE(log.Contains("GamePreloader.Init"));
}

TEST_F(GamePreloaderTest, RunsStepsInOrderAcrossFramesWithTheirPauses) {
    std::vector<std::string> ran;
    int finished = 0;
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", [&] { ++finished; });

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
    EXPECT_EQ(p->runStepCount(), 3u);

    EXPECT_EQ(ran, std::vector<std::string>{"async"});
    frames.Step(20);  // the async step has not called back: nothing moves
    EXPECT_EQ(ran, std::vector<std::string>{"async"});
    EXPECT_EQ(Label(p), "0%");

    asyncDone();
    frames.Step(1);  // seen done: 0 of 3, then its 0.01 s pause
    EXPECT_EQ(ran, std::vector<std::string>{"async"});
    frames.Step(1);  // sync1 runs and is done at once: 1 of 3
    EXPECT_EQ(ran, (std::vector<std::string>{"async", "sync1"}));
    EXPECT_EQ(Label(p), "33%");

    // sync1 pauses 0.1 s: three frames of 1/30 s.
    frames.Step(2);
    EXPECT_EQ(ran.size(), 2u);
    frames.Step(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"async", "sync1", "sync2"}));
    EXPECT_EQ(Label(p), "66%");

    frames.Step(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(p->finished());
    EXPECT_EQ(Label(p), "66%");
    EXPECT_FLOAT_EQ(Bar(p), 2.0f / 3.0f);
    EXPECT_EQ(p->queuedCount(), 0u);  // the late step is dropped with the queue
    frames.Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ran.size(), 3u);
    // The panel stays after the run.
    EXPECT_NE(p->panel(), nullptr);
}

TEST_F(GamePreloaderTest, ProgressEventsMoveTheBarForwardOnly) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    auto& d = EventDispatcher::instance();
    struct Case {
        engine::ValueList args;
        std::string label;
    };
    const std::vector<Case> cases = {
        {{}, "7%"},                        // no argument: 7 percent
        {{engine::Value(0.01f)}, "8%"},    // a single-precision step
        {{engine::Value(0.02)}, "10%"},    // a double-precision step
        {{engine::Value("0.5")}, "10%"},   // a text adds nothing
        {{engine::Value(5)}, "10%"},       // neither does an integer
        {{engine::Value(2.0f)}, "10%"},    // above 1: ignored
        {{engine::Value(-0.05f)}, "10%"},  // backwards: ignored
        {{engine::Value(0.9f)}, "100%"},   // exactly 1
        {{}, "100%"},                      // past 1: ignored, never above 100
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        d.DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE", cases[i].args);
        EXPECT_EQ(Label(p), cases[i].label) << "case " << i;
    }
    EXPECT_LE(Bar(p), 1.0f);
}

TEST_F(GamePreloaderTest, AStepFinishingAfterProgressEventsDoesNotPullTheBarBack) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    GamePreloader::Action first, second;
    p->AddAsyncStep([&](GamePreloader::Action done) { first = std::move(done); }, 0.01f);
    p->AddAsyncStep([&](GamePreloader::Action done) { second = std::move(done); }, 0.01f);
    p->Run();
    for (int i = 0; i < 4; ++i) EventDispatcher::instance().DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE");
    EXPECT_EQ(Label(p), "28%");
    first();
    frames.Step(3);  // shows 0 of 2: below the bar, ignored
    EXPECT_EQ(Label(p), "28%");
    ASSERT_TRUE(second);
    second();
    frames.Step(3);  // 1 of 2
    EXPECT_EQ(Label(p), "50%");
    EXPECT_FLOAT_EQ(Bar(p), 0.5f);
}

TEST_F(GamePreloaderTest, DestroyEventRemovesEveryPanelAndItsHandlers) {
    GamePreloader* a = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    GamePreloader* b = GamePreloader::Create("PreloadingPanel2.prefab", nullptr);
    engine::Ref<GamePreloader> ra(a), rb(b);
    engine::Ref<engine::SceneObject> panelA(a->panel());
    auto& d = EventDispatcher::instance();
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_DESTROY_PANEL"), 2u);
    d.DispatchEvent("GAME_PRELOADER_DESTROY_PANEL");
    frames.Step(1);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    EXPECT_FALSE(panelA);
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_DESTROY_PANEL"), 0u);
    EXPECT_EQ(d.HandlerCount("GAME_PRELOADER_PROGRESS_UPDATE"), 0u);
    d.DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE");  // reaches nobody
}

TEST_F(GamePreloaderTest, WithoutItsTemplateTheStepsStillRunAndTheMissIsLogged) {
    int finished = 0;
    GamePreloader* p = GamePreloader::Create("NoSuchPanel.prefab", [&] { ++finished; });
    EXPECT_TRUE(log.Contains("GamePreloader.Init: no panel template Standalone/NoSuchPanel.prefab"));
    EXPECT_EQ(p->panel(), nullptr);
    p->AddStep(nullptr, 0.01f);
    p->Run();
    EventDispatcher::instance().DispatchEvent("GAME_PRELOADER_PROGRESS_UPDATE");  // nothing to move
    frames.Step(3);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(p->progress(), 0.0f);
}

TEST_F(GamePreloaderTest, AnAsyncStepCompletedAfterThePanelIsGoneIsHarmless) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    GamePreloader::Action late;
    p->AddAsyncStep([&](GamePreloader::Action done) { late = std::move(done); }, 0.01f);
    p->Run();
    engine::DestroyImmediate(p->sceneObject());
    frames.Step(1);
    ASSERT_TRUE(late);
    late();
    frames.Step(2);
}

// The loading after the first login: the second run in a process skips the
// warm-up load, so it has two steps, not three.
TEST_F(GamePreloaderTest, SecondRunLoadingQueuesTwoSteps) {
    LoadingResAfterFirstLogin::s_isFirstLoad = true;
    // The resource table, from the configuration bundle of run 2.
    mgr().PreLoadAssetBundlePart2(nullptr);
    frames.Step(6);
    ResourceManager::instance().Initialize();
    auto preloaders = [&] {
        std::vector<GamePreloader*> out;
        for (auto* child : gamePanel->children())
            if (auto* p = child->GetComponent<GamePreloader>()) out.push_back(p);
        return out;
    };
    LoadingResAfterFirstLogin::RunLoading(nullptr);
    EXPECT_FALSE(LoadingResAfterFirstLogin::s_isFirstLoad);
    LoadingResAfterFirstLogin::RunLoading(nullptr);
    auto runs = preloaders();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0]->prefabName(), "PreloadingPanel2.prefab");
    EXPECT_EQ(runs[0]->runStepCount(), 3u);
    EXPECT_EQ(runs[1]->runStepCount(), 2u);
    ASSERT_NE(runs[1]->panel(), nullptr);
    EXPECT_EQ(runs[1]->panel()->name(), "PreloadingPanel2(Clone)");

    // The bundles of run 4 load (their progress events move both bars);
    // then the first run warms resource 1191 up, and both wait for the
    // scripts' configuration update, which never comes without a Lua state.
    frames.Step(60);
    EXPECT_EQ(log.Count("no Lua state for CfgUpdateMgr.Start"), 2u);
    EXPECT_FALSE(runs[0]->finished());
    EXPECT_FALSE(runs[1]->finished());
    EXPECT_FALSE(log.Contains("getResourceItem error"));
    EXPECT_TRUE(mgr().LoadAssetFromAssetBundle("UIPrefab/Common/MsgBox.prefab"));
    for (auto* p : runs) EXPECT_LE(Bar(p), 1.0f);
    LoadingResAfterFirstLogin::s_isFirstLoad = true;
}

}  // namespace
}  // namespace client::testing_res
