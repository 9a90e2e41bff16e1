// Util's count-down and ready-go resources (ids 80 and 81 of a small
// resource table), animation speeds and click-outside detectors, driven from
// a test script as game scripts drive them.
#include <gtest/gtest.h>

#include "support/ScriptCaseFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Animation.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "startup/res/ResourceManager.h"
#include "ui/panels/ClickOutsideDetector.h"
#include "ui/panels/CountDownToStartCtrl.h"

using namespace client;
using client::luatest::ScriptCaseTest;
using engine::SceneObject;
using engine::Value;

namespace {

constexpr const char* kTable = R"(<root>
  <item id="80" editorPath="Prefab/UI/CountDownToStart.prefab" resType="UIPrefab"/>
  <item id="81" editorPath="Prefab/UI/ReadyGo.prefab" resType="UIPrefab"/>
</root>)";

// 2 s a pass of the looping "CountDown", 0.5 s of "Begin" (each at speed 1
// in the template).
constexpr const char* kCountDown = R"({ "name": "CountDownToStart", "active": false,
    "components": [ { "type": "UIPanel", "depth": 3 }, { "type": "CountDownToStartCtrl" },
                    { "type": "Animation", "clips": [ { "name": "CountDown", "length": 2, "loop": true },
                                                      { "name": "Fade", "length": 1 } ] } ],
    "children": [ { "name": "Num", "components": [ { "type": "UILabel" } ] } ] })";
constexpr const char* kReadyGo = R"({ "name": "ReadyGo", "active": false,
    "components": [ { "type": "ReadyGoAnimationCtrl" },
                    { "type": "Animation", "clips": [ { "name": "Begin", "length": 0.5 } ] } ] })";

class UtilAnimationScriptTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        oldStreaming = engine::Application::streamingAssetsPath();
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        ResourceManager::instance().Reset();
        Load("util_anim.lua");
    }
    void TearDown() override {
        ResourceManager::instance().Reset();
        engine::Application::SetStreamingAssetsPath(oldStreaming);
        engine::Input::Reset();
        engine::Screen::Reset();
        ScriptCaseTest::TearDown();
    }
    // Packs the resource table with the two templates and reads it.
    void LoadResources(const char* countDown = kCountDown, const char* readyGo = kReadyGo) {
        dir.Write("src/config/essentialconfig/resources.xml", kTable);
        dir.Write("src/res/prefab/UI/CountDownToStart.prefab", countDown);
        dir.Write("src/res/prefab/UI/ReadyGo.prefab", readyGo);
        pack::BuildStreamingAssets(dir / "src", dir / "streaming", {kPassword, kScriptKey});
        mgr().PreLoadAssetBundlePart2(nullptr);
        frames.Step(6);
        ASSERT_TRUE(mgr().essentialConfAssetBundle);
        ResourceManager::instance().Initialize();
    }
    std::string oldStreaming;
};

TEST_F(UtilAnimationScriptTest, CountDownAndReadyGoCallBackWhenTheirClipsEnd) {
    LoadResources();
    auto* parent = SceneObject::Create("Room");
    parent->AddComponent<engine::UIPanel>()->depth = 10;
    Run("show", {Value(parent)});
    ASSERT_EQ(parent->childCount(), 1);
    SceneObject* cd = parent->GetChild(0);
    EXPECT_TRUE(cd->activeSelf());
    EXPECT_EQ(cd->GetComponent<engine::UIPanel>()->depth, 11);
    EXPECT_EQ(cd->Find("Num")->GetComponent<engine::UILabel>()->text, "3");
    EXPECT_EQ(cd->GetComponent<CountDownToStartCtrl>()->text(), "Get ready");
    for (const auto& s : cd->GetComponent<engine::Animation>()->states())
        EXPECT_FLOAT_EQ(s.speed, 2.0f) << s.name;

    // Ready-go ends after 0.5 s; the count-down at twice its speed shows 3,
    // 2, 1 and the text for 1 s each.
    frames.Step(24);
    Run("afterShow", {Value(0), Value(0)});
    frames.Step();
    Run("afterShow", {Value(0), Value(1)});
    frames.Step(174);
    EXPECT_EQ(cd->Find("Num")->GetComponent<engine::UILabel>()->text, "Get ready");
    Run("afterShow", {Value(0), Value(1)});
    frames.Step();
    Run("afterShow", {Value(1), Value(1)});
    frames.Step(100);
    Run("afterShow", {Value(1), Value(1)});
}

TEST_F(UtilAnimationScriptTest, WithoutTheResourcesNothingIsShown) {
    Run("showMissing");
}

TEST_F(UtilAnimationScriptTest, ResourcesWithoutTheirControllerAreShownAndLogged) {
    LoadResources(R"({ "name": "Plain" })", R"({ "name": "Plain" })");
    Run("showPlain");
    EXPECT_TRUE(log.Contains("Util.ShowCountDownAnimation: resource 80 has no CountDownToStartCtrl"));
    EXPECT_TRUE(log.Contains("Util.ShowReadyGoAnimation: resource 81 has no ReadyGoAnimationCtrl"));
}

TEST_F(UtilAnimationScriptTest, ClickOutsideDetectorFromTheScripts) {
    engine::Screen::SetResolution(1280, 720);
    engine::Input::Reset();
    auto* root = SceneObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    auto widget = [&](const char* name, float x) {
        auto* o = SceneObject::Create(name, root);
        o->transform().SetLocalPosition({x, 0, 0});
        o->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
        o->AddComponent<engine::BoxCollider>()->size = {100, 100, 0};
        return o;
    };
    SceneObject* popup = widget("Popup", 0);
    SceneObject* button = widget("Button", -400);
    SceneObject* other = widget("Other", 400);  // an object, not a transform: not ignored
    auto click = [&](float x) {
        engine::Input::SetMousePosition({x, 360, 0});
        engine::Input::PressMouseButton(0);
        frames.Step();
        engine::Input::ReleaseMouseButton(0);
        frames.Step();
    };

    Run("detect", {Value(popup), Value(&button->transform()), Value(other)});
    auto* d = popup->GetComponent<ClickOutsideDetector>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->ignoreList.size(), 3u);
    EXPECT_EQ(d->ignoreList[0].Get(), &button->transform());
    EXPECT_EQ(d->ignoreList[1].Get(), nullptr);
    EXPECT_EQ(d->ignoreList[2].Get(), nullptr);
    click(640);   // on the popup
    click(240);   // on the ignored button
    click(1040);  // on the other object
    Run("afterDetect", {Value(1), Value(0)});

    // Again on the same object: the one detector, enabled, with no ignore list.
    d->SetEnabled(false);
    Run("redetect", {Value(popup)});
    EXPECT_EQ(popup->GetComponents<ClickOutsideDetector>().size(), 1u);
    EXPECT_TRUE(d->enabled());
    EXPECT_TRUE(d->ignoreList.empty());
    click(240);
    Run("afterDetect", {Value(1), Value(1)});
}

}  // namespace
