#include "support/ScriptCaseFixture.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "startup/core/LuaBehaviour.h"

using namespace client;
using client::luatest::ScriptCaseTest;
using engine::SceneObject;
using engine::Value;

namespace {

// A UI root with its camera; clicks are injected pointer input routed by
// the camera to the topmost widget.
class LuaBehaviourTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        root = SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
        Load("luabehaviour.lua");
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
        ScriptCaseTest::TearDown();
    }

    SceneObject* Widget(const std::string& name, float x, float y) {
        auto* o = SceneObject::Create(name, root);
        o->transform().SetLocalPosition(engine::Vector3(x, y, 0));
        auto* w = o->AddComponent<engine::UIWidget>();
        w->SetDimensions(100, 100);
        w->raycastTarget = true;
        return o;
    }
    void Click(SceneObject* o) {
        engine::Vector2 at = o->GetComponent<engine::UIWidget>()->screenRect().center();
        engine::Input::SetMousePosition({at.x, at.y, 0});
        engine::Input::PressMouseButton(0);
        frames.Step();
        engine::Input::ReleaseMouseButton(0);
        frames.Step();
    }

    SceneObject* root = nullptr;
};

TEST_F(LuaBehaviourTest, AwakeStartAndClicksReachTheTableOfTheObject) {
    auto* shop = Widget("Shop", 0, 0);
    auto* buy = Widget("Buy", 300, 0);
    auto* twin = Widget("Buy", -300, 0);
    Run("attach", {Value(shop)});
    EXPECT_TRUE(log.Contains("OnInit---->>>Shop text:>hello"));
    frames.Step();
    Run("trace", {Value("Awake:true,Start:0")});

    Click(shop);
    Run("trace", {Value("Awake:true,Start:0,OnClick:0")});

    Run("clicks", {Value(buy), Value(twin)});
    auto* behaviour = shop->GetComponent<LuaBehaviour>();
    ASSERT_NE(behaviour, nullptr);
    EXPECT_EQ(behaviour->clickCount(), 1u);
    Click(buy);
    Run("trace", {Value("Awake:true,Start:0,OnClick:0,Buy:true")});
    behaviour->OnClick(buy);
    Run("trace", {Value("Awake:true,Start:0,OnClick:0,Buy:true,OnClick:1")});

    // Removing forgets the entry; the object's click handler stays.
    Run("remove", {Value(buy)});
    EXPECT_EQ(behaviour->clickCount(), 0u);
    Click(buy);
    Run("trace", {Value("Awake:true,Start:0,OnClick:0,Buy:true,OnClick:1,Buy:true")});

    engine::Destroy(shop);
    frames.Step();
    EXPECT_TRUE(log.Contains("~Shop was destroy!"));
}

TEST_F(LuaBehaviourTest, TheBundleGivesTemplatesUntilTheBehaviourGoes) {
    auto bundle = Bundle("shopres", {{"ui/Tip.prefab", R"({ "name": "Tip" })"}});
    ASSERT_TRUE(bundle);
    auto* shop = Widget("Shop", 0, 0);
    Run("withBundle", {Value(shop), Value(bundle.get())});
    engine::Destroy(shop);
    frames.Step();
    EXPECT_TRUE(log.Contains("~Shop was destroy!"));
    EXPECT_EQ(bundle->LoadAsset("Tip"), nullptr);  // unloaded with the behaviour
}

TEST_F(LuaBehaviourTest, TheTableIsReadAtEachCall) {
    lua().DoString(R"(
        Early = { Awake = function() trace[#trace + 1] = "Early.Awake" end,
                  Start = function() trace[#trace + 1] = "Early.Start" end }
        Late = { Start = function() trace[#trace + 1] = "Late.Start" end }
    )");
    auto* obj = Widget("Early", 0, 0);
    obj->AddComponent<LuaBehaviour>();
    obj->SetName("Late");
    frames.Step();
    Run("trace", {Value("Early.Awake,Late.Start")});
}

TEST_F(LuaBehaviourTest, AFailingScriptFunctionIsLoggedAndTheComponentGoesOn) {
    lua().DoString(R"(
        Broken = { Awake = function() error("awake failed") end,
                   Start = function() trace[#trace + 1] = "Broken.Start" end }
    )");
    auto* obj = Widget("Broken", 0, 0);
    ASSERT_NE(obj->AddComponent<LuaBehaviour>(), nullptr);
    EXPECT_TRUE(log.Contains("awake failed"));
    frames.Step();
    Run("trace", {Value("Broken.Start")});
}

}  // namespace
