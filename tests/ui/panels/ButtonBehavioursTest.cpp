// The game's buttons through the UI camera: the click throttle and sound,
// fingers, long presses, the click event; child buttons by name; the edge
// particles; the pointer checker's pixels.
#include <gtest/gtest.h>

#include "effects/audio/ZQAudioMgr.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/events/EventDispatcher.h"
#include "support/AudioBytes.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"
#include "ui/panels/BtnCircleParticle.h"
#include "ui/panels/ButtonBaseBehaviour_mono.h"
#include "ui/panels/MouseTouchChecker.h"
#include "ui/panels/UIButtonEx.h"

namespace client {
namespace {

using engine::Input;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The audio table names an .ogg while the packed file is a .wav; the tests still expect a
        // click to play it. The content has to be packed before the audio manager is initialised
        // from it.
        content.File("res/audio/sfx_ui_button_in.wav", testsupport::WavBytes(8000, 1, 0.05f));
        content.Table(
            "resources",
            R"(<root><item id="1" editorPath="Audio/sfx_ui_button_in.wav" resType="Audio"/></root>)");
        content.Table("audioConfig", R"(<root><item id="1" name="sfx_ui_button_in.ogg"/></root>)");
        content.Pack();
        ZQSystem::ZQAudioMgr::instance().ResetForTests();
        ZQSystem::ZQAudioMgr::instance().Init();
        // The backend's records are shared, so they are cleared for Plays to count from zero in
        // each test.
        engine::NullAudioBackend::Active()->ClearRecords();
        engine::Screen::SetResolution(1280, 720);
        Input::Reset();
        root = SceneObject::Create("UI Root");
        uiRoot = root->AddComponent<engine::UIRoot>();
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
        auto* go = SceneObject::Create("Btn", root);
        go->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
        button = go->AddComponent<UIButtonEx>();
        button->onBtnClick = [this](SceneObject*) { ++clicks; };
        button->onBtnLongPress = [this](SceneObject*, Vector2) { ++longPresses; };
        // The dispatcher is a singleton and the handler is bound to this fixture, so TearDown has
        // to clear the event before the fixture goes away.
        EventDispatcher::instance().Regist("OnButtonClick_SimTest",
                                           MyEventHandler::Bind(this, &ButtonTest::OnClickEvent));
    }
    void TearDown() override {
        EventDispatcher::instance().ClearEvents("OnButtonClick_SimTest");
        engine::Tweens::KillAll();
        Input::Reset();
        engine::Screen::Reset();
        ZQSystem::ZQAudioMgr::instance().ResetForTests();
    }
    void OnClickEvent(const engine::ValueList& args) {
        // The event names its sender in the first argument; only those sent by this fixture's
        // button are counted.
        if (!args.empty() && args[0].As<SceneObject>() == button->sceneObject()) ++events;
    }
    void Press() {
        // The middle of the 1280 × 720 screen, where the button stands as it is never moved from
        // the root's centre.
        Input::SetMousePosition({640, 360, 0});
        Input::PressMouseButton(0);
        frames.Step();
    }
    void Release() {
        Input::ReleaseMouseButton(0);
        frames.Step();
    }
    // Takes two frames, 0.1 s, so two calls in a row release 0.1 s apart.
    void Click() {
        Press();
        Release();
    }
    static size_t Plays() {
        return engine::NullAudioBackend::Active()->Records(engine::NullAudioBackend::Kind::Play).size();
    }

    testsupport::FrameDriver frames{0.05f};
    testsupport::LogCapture log;
    testsupport::PackedContent content;
    SceneObject* root = nullptr;
    engine::UIRoot* uiRoot = nullptr;
    UIButtonEx* button = nullptr;
    int clicks = 0, longPresses = 0, events = 0;
};

TEST_F(ButtonTest, ClicksAreThrottledButStillSound) {
    Click();
    Click();  // 0.1 s later
    // The second click comes too soon to count but still plays its sound.
    EXPECT_EQ(Plays(), 2u);
    EXPECT_EQ(clicks, 1);
    frames.Step();
    Click();  // 0.25 s after the first
    EXPECT_EQ(clicks, 2);
    // The event follows the accepted clicks: the throttled one raised none.
    EXPECT_EQ(events, 2);
    EXPECT_EQ(button->state(), engine::UIButton::State::Normal);
    button->audioType = ButtonAudioType::None;
    frames.Step(5);
    Click();
    EXPECT_EQ(clicks, 3);
    // Three clicks had sound before it was switched off, so the fourth adds nothing here although
    // it counts as a click.
    EXPECT_EQ(Plays(), 3u);
}

TEST_F(ButtonTest, TwoFingersDoNothing) {
    // The second finger rests away from the button, which reaches only 50 units from the centre.
    // Its mere presence is what must stop the first finger's tap, sound included.
    const engine::Touch still{2, {100, 100}, {}, engine::TouchPhase::Stationary};
    Input::SetTouches({{1, {640, 360}, {}, engine::TouchPhase::Began}, still});
    frames.Step();
    Input::SetTouches({{1, {640, 360}, {}, engine::TouchPhase::Ended}, still});
    frames.Step();
    Input::ClearTouches();
    frames.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Plays(), 0u);
}

TEST_F(ButtonTest, ALongPressIsReportedOnceAfterOneSecond) {
    Press();
    frames.Step(17);  // 0.9 s held
    EXPECT_EQ(longPresses, 0);
    // Brings the hold to 1.1 s. Both checks keep 0.1 s from the limit, so small errors in the
    // summed frame times do not matter.
    frames.Step(4);
    EXPECT_EQ(longPresses, 1);
    frames.Step(30);  // 2.5 s in all
    Release();
    EXPECT_EQ(longPresses, 1);
    Press();
    // About half a second, then released. The long wait afterwards shows that the release ends the
    // count and nothing is reported late.
    frames.Step(10);
    Release();
    frames.Step(30);
    EXPECT_EQ(longPresses, 1);
}

TEST_F(ButtonTest, ChildButtonsByName) {
    auto* parent = SceneObject::Create("Menu");
    SceneObject::Create("Ok", parent);
    int ok = 0;
    // The child is created bare, so the call must add the button component itself; it returns the
    // child's transform, or null when there is no such child.
    engine::Transform* t = ButtonBaseBehaviour_mono::SetChildClick(parent, "Ok", [&](SceneObject*) { ++ok; });
    ASSERT_NE(t, nullptr);
    // Called directly, as this menu is not under the UI root and the camera plays no part.
    t->sceneObject()->GetComponent<ButtonBaseBehaviour_mono>()->OnClick();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ButtonBaseBehaviour_mono::SetChildClick(parent, "Cancel", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("can not find Cancel button "));
    EXPECT_EQ(ButtonBaseBehaviour_mono::SetChildClick(nullptr, "Ok", nullptr), nullptr);
    EXPECT_TRUE(log.Contains("parent == null, may not find Ok"));
    std::string got;
    // This one acts on the object it is given and not on a child, and passes the stored value on
    // with each click.
    ButtonBaseBehaviour_mono::SetClickWithParam(
        parent, [&](SceneObject*, const engine::Value& v) { got = v.AsString(); }, engine::Value("gift"));
    parent->GetComponent<ButtonBaseBehaviour_mono>()->OnClick();
    EXPECT_EQ(got, "gift");
}

TEST_F(ButtonTest, EdgeParticlesRunOppositeSidesALapEveryThreeSeconds) {
    auto* host = SceneObject::Create("Host");
    auto* c = host->AddComponent<BtnCircleParticle>();
    auto* p1 = SceneObject::Create("P1");
    auto* p2 = SceneObject::Create("P2");
    c->Init({100, 50}, p1, p2);
    // Positions come from summed frame times, so they are compared with a tolerance.
    auto near = [](const SceneObject* p, Vector3 at) {
        return (p->transform().localPosition() - at).magnitude() < 1e-3f;
    };
    // A frame of zero length starts the component without moving the particles, so their starting
    // places can be read.
    frames.Step(1, 0);  // starts
    // For a size of 100 × 50 the start is x = -(50 - 8) = -42 and y = 50 / 2 = 25. The second
    // particle begins at the opposite point, with both signs turned.
    EXPECT_TRUE(near(p1, {-42, 25, 0}));
    EXPECT_TRUE(near(p2, {42, -25, 0}));
    EXPECT_EQ(p1->parent(), host);
    frames.Step(30);  // 1.5 s: half a lap
    // After half of the three seconds each particle stands where the other began.
    EXPECT_TRUE(near(p1, {42, -25, 0}));
    EXPECT_TRUE(near(p2, {-42, 25, 0}));
    frames.Step(30);
    EXPECT_TRUE(near(p1, {-42, 25, 0}));
}

TEST_F(ButtonTest, ThePointerCheckerComparesPixelsWithTheWidgetInPixels) {
    // Twice the design height: a UI unit is two pixels.
    engine::Screen::SetResolution(2560, 1440);
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    auto* go = SceneObject::Create("Target", root);
    // 100 units are 200 pixels here, so the widget reaches 100 pixels to each side of the centre
    // at 1280. An offset of 90 is inside and 110 is outside; taken as units, a half width of 50
    // would wrongly leave out 90.
    go->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
    auto* checker = go->AddComponent<MouseTouchChecker>();
    bool over = false;
    // Keeps the last state reported, so the second check needs a call with false when the pointer
    // leaves.
    checker->onHover = [&](bool o) { over = o; };
    Input::SetMousePosition({1280 + 90, 720, 0});
    frames.Step();
    EXPECT_TRUE(over);
    Input::SetMousePosition({1280 + 110, 720, 0});
    frames.Step();
    EXPECT_FALSE(over);
}

}  // namespace
}  // namespace client
