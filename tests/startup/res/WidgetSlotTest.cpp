#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/panels/UIButtonEx.h"

namespace client {
namespace {

using engine::SceneObject;

class WidgetSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        host = SceneObject::Create("Panel");
        slot = host->AddComponent<WidgetSlot>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    // A child of the host in a slot of that name.
    SceneObject* Child(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : host);
        slot->items.push_back({name, o});
        return o;
    }

    testsupport::FrameDriver driver{0.02f};
    testsupport::LogCapture logs;
    SceneObject* host = nullptr;
    WidgetSlot* slot = nullptr;
};

TEST_F(WidgetSlotTest, GetObjFindsTheFirstExactNameAndChecksTheKind) {
    SceneObject* first = Child("Btn");
    SceneObject* second = SceneObject::Create("Other", host);
    slot->items.push_back({"Btn", second});
    first->AddComponent<engine::UILabel>();

    EXPECT_EQ(slot->GetObj("Btn"), first);
    EXPECT_EQ(slot->GetObj("btn"), nullptr);
    EXPECT_EQ(slot->GetObj(""), nullptr);
    EXPECT_EQ(slot->GetObj("Missing"), nullptr);
    EXPECT_EQ(slot->GetObj<SceneObject>("Btn"), first);
    EXPECT_EQ(slot->GetObj<engine::UILabel>("Btn"), first->GetComponent<engine::UILabel>());
    EXPECT_EQ(slot->GetObj<engine::UILabel>("Missing"), nullptr);
    EXPECT_TRUE(logs.Entries().empty());

    EXPECT_EQ(slot->GetObj<engine::UIToggle>("Btn"), nullptr);
    EXPECT_TRUE(logs.Contains("GetObj"));
    EXPECT_TRUE(logs.Contains("name:Btn"));
}

TEST_F(WidgetSlotTest, EveryMissingSlotLogsItsOwnError) {
    auto noop = [](SceneObject*, engine::Vector2) {};
    struct Case {
        std::function<bool()> call;
        std::string text;
    };
    std::vector<Case> cases = {
        {[&] { return !slot->SetBtnClicked("X", nullptr); },
         "SetButtonClicked Error, null == target, name:X"},
        {[&] { return !slot->SetBtnPress("X", noop); }, "SetButtonPress Error, null == target, name:X"},
        {[&] { return !slot->SetBtnUp("X", noop); }, "SetButtonUp Error, null == target, name:X"},
        {[&] { return !slot->SetBtnLongPress("X", noop); }, "SetBtnLongPress Error, null == target, name:X"},
        {[&] { return !slot->SetBtnDragStart("X", noop); }, "SetBtnDragStart Error, null == target, name:X"},
        {[&] { return !slot->SetBtnHover("X", nullptr); }, "SetBtnHover Error, null == target, name:X"},
        {[&] { return !slot->SetLabel("X", "t"); }, "SetLabel Error, null == target, obj:Panel,name:X"},
        {[&] { return !slot->SetToggle("X", nullptr); }, "SetToggle Error, null == target, name:X"},
        {[&] { return !slot->SetSlider("X", nullptr, nullptr); }, "SetSlider Error, null == target, name:X"},
        {[&] { return !slot->SetInput("X", "t"); }, "SetInput Error, null == target, name:X"},
        {[&] { return !slot->SetSprite("X", "s"); }, "SetSprite Error, null == target, name:X"},
    };
    for (const Case& c : cases) {
        logs.Clear();
        EXPECT_TRUE(c.call()) << c.text;
        // The logger's error form wraps the message; the message itself ends the entry.
        ASSERT_EQ(logs.Texts().size(), 1u) << c.text;
        EXPECT_NE(logs.Texts()[0].find("LogError: " + c.text + "</color>"), std::string::npos)
            << logs.Texts()[0];
    }
}

TEST_F(WidgetSlotTest, SettersChangeTheSlotWidgets) {
    auto* label = Child("Title")->AddComponent<engine::UILabel>();
    EXPECT_EQ(slot->SetLabel("Title", "Hello"), label);
    EXPECT_EQ(label->text, "Hello");

    // Toggle handlers accumulate: each change calls both callbacks.
    auto* toggle = Child("Sound")->AddComponent<engine::UIToggle>();
    std::vector<std::string> seen;
    EXPECT_EQ(slot->SetToggle("Sound", [&](bool v) { seen.push_back(std::string("a") + (v ? "1" : "0")); }),
              toggle);
    slot->SetToggle("Sound", [&](bool v) { seen.push_back(std::string("b") + (v ? "1" : "0")); });
    toggle->Set(!toggle->value());
    const std::string on = toggle->value() ? "1" : "0";
    EXPECT_EQ(seen, (std::vector<std::string>{"a" + on, "b" + on}));

    auto* slider = Child("Volume")->AddComponent<engine::UISlider>();
    float got = -1;
    int finished = 0;
    EXPECT_EQ(slot->SetSlider(
                  "Volume", [&](float v) { got = v; }, [&] { ++finished; }),
              slider);
    slider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(got, 0.25f);
    slider->onDragFinished();
    EXPECT_EQ(finished, 1);

    auto* input = Child("Nick")->AddComponent<engine::UIInput>();
    std::string submitted = "none";
    EXPECT_EQ(slot->SetInput("Nick", "abc", [&](const std::string& t) { submitted = t; }), input);
    EXPECT_EQ(input->value(), "abc");
    input->Submit();
    EXPECT_EQ(submitted, "abc");
    // Without a submit callback a submit is harmless.
    EXPECT_EQ(slot->SetInput("Nick", "xyz"), input);
    input->Submit();
    EXPECT_EQ(submitted, "xyz");

    // A sprite the sprite map does not know keeps the widget's atlas.
    auto* sprite = Child("Icon")->AddComponent<engine::UISprite>();
    logs.Clear();
    EXPECT_EQ(slot->SetSprite("Icon", "coin_01", true), sprite);
    EXPECT_EQ(sprite->spriteName, "coin_01");
    EXPECT_EQ(sprite->atlas.Get(), nullptr);
    EXPECT_TRUE(logs.Contains("SetSprite Error, null == atlas, sprName:coin_01"));

    // A slot of the wrong kind changes nothing.
    EXPECT_EQ(slot->SetToggle("Title", nullptr), nullptr);
    EXPECT_EQ(label->text, "Hello");
}

TEST_F(WidgetSlotTest, ForwardsFramesSecondsAndLifecycle) {
    int frame = 0;
    std::vector<int> perSec;
    std::vector<std::string> life;
    slot->onUpdateCb = [&] { ++frame; };
    slot->onUpdatePerSecCb = [&] { perSec.push_back(frame); };
    slot->onDisableCb = [&] { life.push_back("disable"); };
    slot->onEnableCb = [&] { life.push_back("enable"); };
    slot->onDestroyCb = [&] { life.push_back("destroy"); };

    // The timer starts full and resets to 0, so 0.4 s frames fire on 1, 4, 7.
    driver.Step(8, 0.4f);
    EXPECT_EQ(frame, 8);
    EXPECT_EQ(perSec, (std::vector<int>{1, 4, 7}));

    host->SetActive(false);
    host->SetActive(true);
    engine::DestroyImmediate(host);
    EXPECT_EQ(life, (std::vector<std::string>{"disable", "enable", "disable", "destroy"}));
}

TEST_F(WidgetSlotTest, ButtonCallbacksRunOnAnInjectedPress) {
    auto* root = SceneObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    auto* panel = SceneObject::Create("P", root);
    panel->AddComponent<engine::UIPanel>()->SetUILayerAndDepth(0, 1);
    slot = panel->AddComponent<WidgetSlot>();
    SceneObject* btnObj = SceneObject::Create("Ok", panel);
    btnObj->AddComponent<engine::UIWidget>()->SetDimensions(200, 100);
    auto* btn = btnObj->AddComponent<UIButtonEx>();
    slot->items.push_back({"Ok", btnObj});

    std::vector<std::string> seen;
    EXPECT_EQ(slot->SetBtnClicked("Ok", [&](SceneObject* o) { seen.push_back("click " + o->name()); }), btn);
    slot->SetBtnPress(
        "Ok", [&](SceneObject*, engine::Vector2 p) { seen.push_back("press " + std::to_string(int(p.x))); });
    slot->SetBtnUp("Ok", [&](SceneObject*, engine::Vector2) { seen.push_back("up"); });

    engine::Input::SetMousePosition({650, 360, 0});
    engine::Input::PressMouseButton(0);
    driver.Step();
    engine::Input::ReleaseMouseButton(0);
    driver.Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press 650", "up", "click Ok"}));
}

}  // namespace
}  // namespace client
