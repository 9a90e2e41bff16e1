/*
 * Drives the client's startup in a test scene, one frame at a time, and checks which steps run, in
 * what order and what they leave behind. Each test builds a StartSceneFixture, prepares its
 * version file or packed sample if it needs one, and then adds the runner or loads the built-in
 * scene, which brings its own. Stepping frames moves the chain on, and results are read from the
 * core's start trace, the captured log and the client's global objects. Dispatcher, parameters and
 * resource services are shared by the whole process, so preparation must come before the runner,
 * and handlers bound to a test's locals are removed before it ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StartSceneFixture.h"
#include "effects/scene/RavoFlow.h"
#include "effects/scene/SmallSceneEffects.h"
#include "engine/assets/Template.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/Logger.h"
#include "foundation/util/GlobalObjs.h"
#include "net/socket/ClientNet.h"
#include "pack/Pack.h"
#include "startup/core/GameCore.h"
#include "startup/core/GamePreloader.h"
#include "startup/core/Gm.h"
#include "startup/core/PreventMultipleExecution.h"
#include "startup/core/Runner.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ParamMgr.h"
#include "startup/res/ResourceManager.h"
#include "support/Paths.h"
#include "ui/panels/ScreenAnchor.h"
#include "update/UpdateUiMain.h"

namespace {

using client::GameCore;
using client::GlobalObjs;
using starttest::StartSceneFixture;

// Reduces the trace to its step names, so that one comparison with a full list catches a missing,
// repeated or misplaced step at once.
std::vector<std::string> Steps(const GameCore& core) {
    std::vector<std::string> out;
    for (const auto& e : core.startTrace()) out.push_back(e.step);
    return out;
}

// Gives the frame of the first entry with this name, or -1 if the step was not recorded. Since -1
// would also pass through a subtraction unnoticed, callers first wait for the last step they are
// interested in.
int FrameOf(const GameCore& core, const std::string& step) {
    for (const auto& e : core.startTrace())
        if (e.step == step) return e.frame;
    return -1;
}

using testsupport::SourceDir;

// Position of the first root object with this name in the active scene, or -1 when no root has it.
// An object further down the tree is not found.
int RootIndex(const std::string& name) {
    const auto& roots = engine::Scene::Active().roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i]->name() == name) return static_cast<int>(i);
    return -1;
}

// No frame is stepped before the first log checks, so everything tested up to there must have
// happened while the runner was being added.
TEST(GameCoreAwake, CreatesTheServicesInOrderAndFillsGlobalObjs) {
    StartSceneFixture f;
    f.AddRunner();

    // The GM object comes first, the network object after the lookups.
    ASSERT_NE(client::Gm::instance(), nullptr);
    ASSERT_NE(client::ClientNet::instance(), nullptr);
    // Root order is read as creation order here. A missing ClientNet gives -1 and fails the
    // comparison, whatever the index of Gm is.
    EXPECT_LT(RootIndex("Gm"), RootIndex("ClientNet"));
    EXPECT_EQ(client::ClientNet::instance()->sceneObject()->name(), "ClientNet");

    // The logger writes into the persistent folder from the start.
    EXPECT_EQ(client::Logger::instance().curLogPath(), f.persistent().str() + "/output_log_cur.txt");
    EXPECT_TRUE(std::filesystem::exists(f.persistent() / "output_log_cur.txt"));

    EXPECT_TRUE(GlobalObjs::s_gamePanel);
    EXPECT_EQ(GlobalObjs::s_gamePanel->name(), "GamePanel");
    EXPECT_TRUE(GlobalObjs::s_uiRoot);
    EXPECT_TRUE(GlobalObjs::s_mainCam);
    EXPECT_TRUE(GlobalObjs::s_nguiCam);
    EXPECT_TRUE(GlobalObjs::s_AuxCam0);
    EXPECT_TRUE(GlobalObjs::s_AuxCam4);
    EXPECT_TRUE(GlobalObjs::s_3DCameRoot);
    EXPECT_TRUE(GlobalObjs::s_SceneCamRoot);
    EXPECT_TRUE(GlobalObjs::s_HorseLampCamera);
    EXPECT_TRUE(GlobalObjs::s_HorseLampGamePanel);
    EXPECT_TRUE(GlobalObjs::s_shadowCam);
    // This fixture was built without the interlude camera, so its reference has to stay empty
    // without disturbing the other lookups.
    EXPECT_FALSE(GlobalObjs::s_interludeCam);

    // Awake logs before anything of the start; the start waits for the first frame.
    EXPECT_GE(f.IndexOf("GameCore OnAwake......"), 0);
    // An index of -1 means that the line is not in the log yet. The same search after one frame
    // must find it behind the awake line.
    EXPECT_EQ(f.IndexOf("GameCore OnStart"), -1);
    f.frames().Step(1);
    EXPECT_GT(f.IndexOf("GameCore OnStart"), f.IndexOf("GameCore OnAwake......"));
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
}

// The camera is optional in the scene: when it exists, the awake must both record it and switch it
// off.
TEST(GameCoreAwake, InterludeCameraIsDeactivatedWhenPresent) {
    StartSceneFixture f(/*withInterludeCam=*/true);
    // Taken before the runner exists, so the later checks compare the recorded camera with this
    // very object.
    engine::SceneObject* cam = engine::Scene::Find("InterludeCam");
    ASSERT_NE(cam, nullptr);
    f.AddRunner();
    ASSERT_TRUE(GlobalObjs::s_interludeCam);
    EXPECT_EQ(GlobalObjs::s_interludeCam->sceneObject(), cam);
    EXPECT_FALSE(cam->activeSelf());
    f.frames().Step(1);
    EXPECT_GE(f.IndexOf("GameCore OnStart"), 0);
}

TEST(GameCoreChain, StopsWithoutAPackagedVersionButFramesGoOn) {
    StartSceneFixture f;  // no version file
    f.AddRunner();
    // Thirty frames give the chain ample time to go on wrongly. The trace must then be empty,
    // which means that not even the first step was recorded.
    f.frames().Step(30);
    EXPECT_TRUE(f.log().Contains("content == null"));
    EXPECT_TRUE(f.core().startTrace().empty());
    EXPECT_EQ(client::ParamMgr::param, nullptr);
    // Pause and focus are still handled.
    int seen = 0;
    // Only the address of this variable matters: together with the name given to Lambda it
    // identifies the handler.
    int owner = 0;
    client::EventDispatcher::instance().Regist(
        "ON_APPLICATION_FOCUS",
        client::MyEventHandler::Lambda(&owner, "f", [&](const engine::ValueList&) { ++seen; }));
    engine::Player::SetApplicationFocus(false);
    EXPECT_EQ(seen, 1);
    // The handler holds a reference to a local counter, while the dispatcher outlives the test.
    // Left registered, it would write to a dead variable at the next focus event.
    client::EventDispatcher::instance().ClearEvents("ON_APPLICATION_FOCUS");
}

// Without script bundles the Lua start never completes, and the carrier,
// which waits for it, never starts.
TEST(GameCoreChain, WithoutScriptsRunsEveryStepOfTheFirstLoadingButNotTheCarrier) {
    StartSceneFixture f;
    f.WriteVersionFile("1.2.3.4", "1.2.3.9");
    // The update check has nothing to do in this test: as after a check earlier in the run.
    client::UpdateUiMain::skipFlag = true;
    f.AddRunner();
    // The limit of 600 frames turns a stalled chain into a failure instead of an endless loop, and
    // the message then lists the steps that were reached.
    ASSERT_TRUE(f.frames().StepUntil([&] { return f.core().Reached("preload7"); }, 600))
        << "reached: " << ::testing::PrintToString(Steps(f.core()));

    // The preloader ends 0.1 s after the last step, whether or not the Lua
    // side has finished, and keeps its panel up.
    client::GamePreloader* preloader = f.core().firstPreloader();
    ASSERT_NE(preloader, nullptr);
    EXPECT_EQ(preloader->prefabName(), "PreloadingPanel.prefab");
    EXPECT_EQ(preloader->sceneObject()->parent(), GlobalObjs::s_gamePanel.Get());
    EXPECT_FALSE(preloader->finished());
    // Reaching the last step does not end the run, because its pause of 0.1 s is still to come.
    // Waiting 0.2 s passes that with room to spare.
    f.frames().StepSeconds(0.2f);
    EXPECT_TRUE(preloader->finished());
    EXPECT_EQ(preloader->runStepCount(), 7u);
    // Without bundles there is no panel to show the progress on (logged).
    EXPECT_TRUE(f.log().Contains("GamePreloader.Init: no panel template Standalone/PreloadingPanel.prefab"));
    EXPECT_NE(f.core().firstPreloader(), nullptr);
    // With no scripts running, the test sends the event that removes the panel. The preloader is
    // looked for again only after one more frame, when its destruction must have taken effect.
    client::EventDispatcher::instance().DispatchEvent("GAME_PRELOADER_DESTROY_PANEL");
    f.frames().Step(1);
    EXPECT_EQ(f.core().firstPreloader(), nullptr);
    // These extra frames would let a carrier that does not wait for the scripts show itself before
    // its log line is counted below.
    f.frames().Step(30);

    EXPECT_EQ(Steps(f.core()),
              (std::vector<std::string>{"3a", "3b", "3c", "3d", "3e", "3f", "preload1", "preload2",
                                        "preload3", "preload4", "preload5", "preload6", "preload7"}));
    // The logged road, in order.
    int last = -1;
    for (const char* line : {"GameCore OnAwake......", "GameCore OnStart", "CheckOnlineUpdate",
                             "Region = ", "StartFirstLoading", "ResourceManager.instance.Initialize() ok",
                             "TimerThread.instance.Initialize() ok", "TimerThread.instance.SetTimer_Loop ok",
                             "I18NS.instance.initialize() ok", "MonsterSpawnMgr.instance.Init() ok"}) {
        // A missing line has index -1 and always fails, because last starts at -1 and never falls.
        // With indices 4, -1 and 2, the second and third lines fail: taking the maximum keeps last
        // at 4, so a gap does not make the next check easier.
        int at = f.IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = std::max(last, at);
    }
    EXPECT_EQ(f.log().Count("BaseGameCarrier OnStart"), 0u);
    EXPECT_EQ(f.log().Count("Version: appVer: "), 0u);
    ASSERT_NE(client::ParamMgr::param, nullptr);
    EXPECT_EQ(client::ParamMgr::param->channelName(), "wc");
}

// On the packed sample the scripts start, and the carrier starts once, after them.
TEST(GameCoreChain, OnThePackedSampleTheCarrierStartsOnceTheScriptsHaveStarted) {
    StartSceneFixture f;
    f.PackSample();
    f.AddRunner();
    ASSERT_TRUE(f.frames().StepUntil([&] { return f.core().Reached("luaStarted"); }, 900))
        << "reached: " << ::testing::PrintToString(Steps(f.core()));
    // The carrier follows the scripts, so it gets some frames to start in. They would also reveal
    // a second start, which the count of exactly one rules out.
    f.frames().Step(30);

    EXPECT_EQ(Steps(f.core()), (std::vector<std::string>{"3a", "3b", "3c", "3d", "3e", "3f", "preload1",
                                                         "preload2", "preload3", "preload4", "preload5",
                                                         "preload6", "preload7", "luaStarted"}));
    int last = -1;
    for (const char* line : {"GameCore OnStart", "StartFirstLoading", "MonsterSpawnMgr.instance.Init() ok",
                             "LuaManager StartMain: LuaFileList.lua", "Lua Main", "BaseGameCarrier OnStart",
                             "Version: appVer: 1.0.0.0, resVer: 1.0.0.0"}) {
        int at = f.IndexOf(line);
        EXPECT_GT(at, last) << line;
        last = std::max(last, at);
    }
    EXPECT_EQ(f.log().Count("BaseGameCarrier OnStart"), 1u);
    // What the sample's start left in the process-wide services.
    client::AssetBundleMgr::instance().ResetForTests();
    client::ResourceManager::instance().Reset();
    client::LocalizationMgr::instance().ResetForTests();
    client::I18NS::instance().ResetForTests();
}

// On the packed sample the first loading shows its panel: the bar moves
// forward only, by the steps (0/7 to 6/7) and by the progress events of
// the bundle and script loading, the label always shows the bar's whole
// percent, and the panel stays until the scripts remove it.
TEST(GameCoreChain, FirstLoadingShowsItsProgressOnThePanelOfTheSample) {
    StartSceneFixture f;
    f.PackSample();
    int destroyEvents = 0;
    int owner = 0;
    // Registered before the runner is added, so that no destroy event sent during the start can be
    // missed.
    client::EventDispatcher::instance().Regist(
        "GAME_PRELOADER_DESTROY_PANEL",
        client::MyEventHandler::Lambda(&owner, "d", [&](const engine::ValueList&) { ++destroyEvents; }));
    f.AddRunner();
    ASSERT_TRUE(f.frames().StepUntil([&] { return f.core().firstPreloader() != nullptr; }, 600));
    client::GamePreloader* p = f.core().firstPreloader();
    // The scripts may destroy the preloader while frames are stepped. This reference then turns
    // false, whereas p, label and slider are plain pointers and must not be used any more.
    engine::Ref<client::GamePreloader> ref(p);
    ASSERT_NE(p->panel(), nullptr) << "the sample has the panel template";
    engine::UILabel* label = p->progressLabel();
    engine::UISlider* slider = p->progressSlider();
    ASSERT_TRUE(label && slider);
    // The first step has begun: only its own progress events have moved the bar.
    EXPECT_LT(slider->value(), 1.0f / 7.0f);

    std::vector<float> bar;
    // Until the run has ended, or the scripts removed the panel.
    for (int i = 0; i < 900 && ref && !p->finished(); ++i) {
        bar.push_back(slider->value());
        // The small addition keeps rounding from costing a percent. A bar at 0.29f times 100 is
        // about 28.9999992, which would be cut to 28; with 1e-4 added it gives 29.
        EXPECT_EQ(label->text, std::to_string(static_cast<int>(slider->value() * 100.0 + 1e-4)) + "%");
        // Step k starts after step k-1 has shown (k-2)/7.
        for (int k = 2; k <= 7; ++k) {
            // For k = 4 the bar must be at least 2/7, about 0.286, because the third step shows
            // 2/7 once it is done. It is a lower bound only, as progress events may have moved the
            // bar further, and 1e-6 allows for float rounding.
            if (f.core().Reached("preload" + std::to_string(k))) {
                EXPECT_GE(slider->value(), (k - 2) / 7.0f - 1e-6f) << "preload" << k;
            }
        }
        f.frames().Step(1);
    }
    ASSERT_FALSE(bar.empty());
    // Equal neighbours pass, since the bar stands still in many frames; only a smaller value after
    // a larger one fails.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << "the bar never moves back";
    EXPECT_TRUE(f.core().Reached("preload7"));
    // The loop can end in two ways. If the preloader still exists, the run must be finished and
    // the test removes the panel itself; if the scripts have removed it, the pointers are dead and
    // only the reference and the event count can be checked.
    if (ref) {
        EXPECT_TRUE(p->finished());
        // The seventh step shows 6/7, about 0.857, not the full bar. Progress events may add to
        // that, but not beyond 1.
        EXPECT_GE(slider->value(), 6.0f / 7.0f - 1e-6f);
        EXPECT_LE(slider->value(), 1.0f);
        EXPECT_EQ(destroyEvents, 0);
        client::EventDispatcher::instance().DispatchEvent("GAME_PRELOADER_DESTROY_PANEL");
        f.frames().Step(1);
    }
    EXPECT_FALSE(ref);
    EXPECT_GE(destroyEvents, 1);
    // What the sample's start left in the process-wide services.
    client::AssetBundleMgr::instance().ResetForTests();
    client::ResourceManager::instance().Reset();
    client::LocalizationMgr::instance().ResetForTests();
    client::I18NS::instance().ResetForTests();
    // The handler is matched by owner and name, so a null function is enough to remove it. It has
    // to go because it refers to the local counter.
    client::EventDispatcher::instance().UnRegist("GAME_PRELOADER_DESTROY_PANEL",
                                                 client::MyEventHandler::Lambda(&owner, "d", nullptr));
}

// Measures distances between recorded frames rather than absolute frames, so the length of the
// start before the settings does not matter.
TEST(GameCoreChain, UpdateCheckComesAboutFiveFramesAfterTheSettings) {
    StartSceneFixture f;
    f.WriteVersionFile();
    f.AddRunner();
    // Once 3e is reached, 3c and 3d are in the trace too, so the frame lookups below do not return
    // -1.
    ASSERT_TRUE(f.frames().StepUntil([&] { return f.core().Reached("3e"); }, 300));
    const int settings = FrameOf(f.core(), "3c");
    const int shown = FrameOf(f.core(), "3e");
    EXPECT_EQ(FrameOf(f.core(), "3d"), settings);
    // With the settings at frame 10, 3e may come at frames 14 to 16; the margin of one on either
    // side keeps the test from depending on the exact frame count.
    EXPECT_GE(shown - settings, 4);
    EXPECT_LE(shown - settings, 6);
}

TEST(GameCorePauseFocus, EventsCarryOneBooleanAndNothingIsSentWhileDisconnected) {
    StartSceneFixture f;  // the chain never gets far: the events do not wait for it
    f.AddRunner();
    f.frames().Step(1);

    std::vector<std::pair<std::string, engine::ValueList>> seen;
    int owner = 0;
    auto& d = client::EventDispatcher::instance();
    for (const char* name : {"ON_APPLICATION_PAUSE", "ON_APPLICATION_FOCUS"})
        d.Regist(name,
                 client::MyEventHandler::Lambda(&owner, name, [&seen, name](const engine::ValueList& a) {
                     // The name is captured by value because the loop variable is gone when the
                     // handler runs. The copied pointer stays valid, as it points to a string
                     // literal.
                     seen.emplace_back(name, a);
                 }));

    // No frame is stepped between these calls or before the checks, so each event has to be
    // dispatched within its call, and the recorded order is the call order.
    engine::Player::SetApplicationPause(true);
    engine::Player::SetApplicationFocus(false);
    engine::Player::SetApplicationPause(false);
    engine::Player::SetApplicationFocus(true);

    // Stops the test on a wrong count, because the loop below uses the same index for the expected
    // list of four.
    ASSERT_EQ(seen.size(), 4u);
    const std::vector<std::pair<std::string, bool>> expected = {{"ON_APPLICATION_PAUSE", true},
                                                                {"ON_APPLICATION_FOCUS", false},
                                                                {"ON_APPLICATION_PAUSE", false},
                                                                {"ON_APPLICATION_FOCUS", true}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first);
        ASSERT_EQ(seen[i].second.size(), 1u);
        // Checks the kind apart from the value, so that a number sent in place of a boolean fails
        // by itself.
        EXPECT_EQ(seen[i].second[0].kind(), engine::Value::Kind::Bool);
        EXPECT_EQ(seen[i].second[0].AsBool(), expected[i].second);
    }
    ASSERT_NE(client::ClientNet::instance(), nullptr);
    EXPECT_FALSE(client::ClientNet::instance()->IsConnected());
    // Pause and focus have just changed four times without a connection; nothing may have been
    // queued for sending later.
    EXPECT_FALSE(client::ClientNet::instance()->HasPending());
    d.ClearEvents("ON_APPLICATION_PAUSE");
    d.ClearEvents("ON_APPLICATION_FOCUS");
}

// Here the runner comes from the scene file instead of AddRunner, so the test also shows that the
// file alone is enough to start the core.
TEST(StartScene, TheBuiltInSceneHoldsEveryWellKnownObject) {
    const std::filesystem::path scene = SourceDir() / "resources" / "builtin" / "scenes" / "start.json";
    ASSERT_TRUE(std::filesystem::exists(scene)) << scene;
    StartSceneFixture f;  // folders and process state; its code-built objects go with the load
    // The client adds its shaders before the scene, whose materials name them.
    std::string error;
    ASSERT_TRUE(
        engine::Shader::AddFromFile((SourceDir() / "resources/builtin/shaders.json").string(), &error))
        << error;
    engine::Template::LoadScene(scene.string());

    engine::SceneObject* runnerObj = engine::Scene::Find("Runner");
    ASSERT_NE(runnerObj, nullptr);
    auto* runner = runnerObj->GetComponent<client::Runner>();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->core(), nullptr);
    EXPECT_NE(runnerObj->GetComponent<client::PreventMultipleExecution>(), nullptr);

    EXPECT_TRUE(GlobalObjs::s_gamePanel);
    EXPECT_TRUE(GlobalObjs::s_uiRoot);
    // Iterates over the addresses of the global references, so the fields themselves are tested
    // and not copies of them.
    for (auto* cam : {&GlobalObjs::s_mainCam, &GlobalObjs::s_nguiCam, &GlobalObjs::s_AuxCam0,
                      &GlobalObjs::s_AuxCam1, &GlobalObjs::s_AuxCam2, &GlobalObjs::s_AuxCam3,
                      &GlobalObjs::s_AuxCam4, &GlobalObjs::s_HorseLampCamera, &GlobalObjs::s_shadowCam})
        EXPECT_TRUE(*cam);
    EXPECT_TRUE(GlobalObjs::s_3DCameRoot);
    EXPECT_TRUE(GlobalObjs::s_SceneCamRoot);
    EXPECT_TRUE(GlobalObjs::s_HorseLampGamePanel);
    ASSERT_TRUE(GlobalObjs::s_interludeCam);
    // The built-in scene does contain the interlude camera, so loading it must have found the
    // camera and switched it off.
    EXPECT_FALSE(GlobalObjs::s_interludeCam->sceneObject()->activeSelf());
    // The two anchors lie 720 units apart with zero halfway between them.
    EXPECT_FLOAT_EQ(client::ScreenAnchor::bottomCenter().y, -360.0f);
    EXPECT_FLOAT_EQ(client::ScreenAnchor::topCenter().y, 360.0f);

    f.frames().Step(1);
    EXPECT_TRUE(f.log().Contains("GameCore OnStart"));

    // The scene's effects have their materials: the water flows, the caustic
    // frames run, the buildings shade.
    engine::SceneObject* water = engine::Scene::Find("Water");
    ASSERT_TRUE(water);
    auto* flow = water->GetComponent<client::RAVOFLOW>();
    ASSERT_TRUE(flow);
    EXPECT_TRUE(flow->enabled());
    // The flow offset is compared with 0 below, so the water needs a few frames to move before its
    // material is read.
    f.frames().Step(2);
    EXPECT_NE(water->GetComponent<engine::MeshRenderer>()->material()->GetVector("_FlowMapOffset").x, 0);
    EXPECT_TRUE(engine::Shader::GetGlobalTexture("csmap3"));
    EXPECT_TRUE(engine::Shader::GetGlobalTexture("csmap"));
    auto* shade = engine::Scene::Find("Scenery")->GetComponent<client::CityBuildingShadeCtrl>();
    ASSERT_TRUE(shade);
    shade->StartShades(0.2f, 0.5f, 2);
    // One frame after the call the tint's alpha must already equal 0.5, the second argument of
    // StartShades.
    f.frames().Step(1);
    EXPECT_FLOAT_EQ(engine::Scene::Find("Scenery")
                        ->Find("Building")
                        ->GetComponent<engine::MeshRenderer>()
                        ->material()
                        ->GetColor("_TintColor")
                        .a,
                    0.5f);
    // Looked up last, so that it covers the scene load and all frames stepped in this test.
    EXPECT_FALSE(f.log().Contains("is not flow shader"));
}

}  // namespace
