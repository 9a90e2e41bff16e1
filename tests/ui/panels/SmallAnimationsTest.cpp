// The small screen components: the floating button's drop back inside the
// screen, the server-time clock label, the running number, the model spin
// and the rotating loading tips.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/ServerClock.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/LoadingTips.h"
#include "ui/panels/DigitDynamicChangeLabelControl.h"
#include "ui/panels/Drag3dObj.h"
#include "ui/panels/FloatWidget.h"
#include "ui/panels/TimeCountDownLabel.h"
#include "ui/panels/UiAppear.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Checks small UI components by driving simulated frames of 0.02 s and reading labels, transforms
// and component state after them. SetUp builds a 1280x720 screen with a UI root and a UI camera,
// under which most tests hang their objects. Input is scripted: a test sets the pointer or touches
// first, and the next frame step lets the components see them. Screen and input are global, so
// they are reset around each test. Expected times follow from the frame length, for example 100
// frames for 2 s.
class SmallAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drop test depends on this size: its expected y of 710 is 720 less a border of 10.
        engine::Screen::SetResolution(1280, 720);
        engine::Input::Reset();
        root = SceneObject::Create("UI Root");
        uiRoot = root->AddComponent<engine::UIRoot>();
        SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    // Changing this step changes the expected numbers below, which count frames or multiply by
    // 0.02.
    testsupport::FrameDriver frames{0.02f};
    SceneObject* root = nullptr;
    engine::UIRoot* uiRoot = nullptr;
};

TEST_F(SmallAnimationsTest, FloatWidgetFollowsThePointerAndDropsInsideTheBorder) {
    SceneObject* obj = SceneObject::Create("Float", root);
    obj->AddComponent<engine::UIWidget>()->SetDimensions(80, 80);
    obj->transform().SetPosition(uiRoot->ScreenToWorldPoint(Vector2(640, 360)));
    auto* w = obj->AddComponent<FloatWidget>();
    frames.Step();
    // A real press through the UI camera grabs it 10 px off its centre.
    engine::Input::SetMousePosition(Vector3(650, 360, 0));
    engine::Input::PressMouseButton(0);
    frames.Step();
    ASSERT_TRUE(w->dragging());
    // The grab offset is kept: the pointer was 10 px right of the centre, so pointer x 13 puts the
    // centre at 3. While dragging nothing is clamped, and y may stand at 1285, above the 720 px
    // screen.
    engine::Input::SetMousePosition(Vector3(13, 1285, 0));
    frames.Step();
    Vector2 at = uiRoot->WorldToScreenPoint(obj->transform().position());
    EXPECT_NEAR(at.x, 3, 0.01f);
    EXPECT_NEAR(at.y, 1285, 0.01f);
    engine::Input::ReleaseMouseButton(0);
    frames.Step();
    EXPECT_FALSE(w->dragging());
    at = uiRoot->WorldToScreenPoint(obj->transform().position());
    // Release pulls the centre to within 10 px of the screen edge: x 3 becomes 10 and y 1285
    // becomes 710. The limit applies to the centre, not to the edges of the 80 px widget.
    EXPECT_NEAR(at.x, 10, 0.01f);
    EXPECT_NEAR(at.y, 710, 0.01f);
    // The release frame counts as well, so 1 + 5 frames of 0.02 s give 0.12 s.
    frames.Step(5);
    EXPECT_NEAR(w->timeSinceRelease(), 0.12f, 1e-4);
}

TEST_F(SmallAnimationsTest, ClockLabelFormatsTheRemainingTimeAndCallsBackOnceAtTheEnd) {
    struct Case {
        const char* format;
        float seconds;
        const char* shown;
    };
    // With two fields the units depend on the time: 3725 s is 1 h 2 min 5 s and shows hours and
    // minutes, while 125 s has no full hour and shows minutes and seconds. Three fields show all
    // units, with the fraction of 3725.9 cut off. The format "{0}s" leaves the label's text as it
    // was.
    for (const Case& k :
         {Case{"{0:D2}:{1:D2}", 3725, "01:02"}, Case{"{0:D2}:{1:D2}", 125, "02:05"},
          Case{"{0:D2}:{1:D2}:{2:D2}", 3725.9f, "01:02:05"}, Case{"{0}s", 125, "untouched"}}) {
        ServerClock::SetServerTime(1000000);
        SceneObject* obj = SceneObject::Create("Clock", root);
        auto* label = obj->AddComponent<engine::UILabel>();
        label->text = "untouched";
        // SetData writes the label at once; no frame runs before the check.
        obj->AddComponent<TimeCountDownLabel>()->SetData(label, k.seconds, k.format, "N", nullptr,
                                                         engine::Value());
        EXPECT_EQ(label->text, k.shown) << k.format << " " << k.seconds;
    }
    ServerClock::SetServerTime(1000000);
    SceneObject* obj = SceneObject::Create("Clock", root);
    auto* label = obj->AddComponent<engine::UILabel>();
    auto* clock = obj->AddComponent<TimeCountDownLabel>();
    std::vector<engine::ValueList> calls;
    clock->SetData(
        label, 3, "{0:D2}:{1:D2}", "EVENT_END", [&](const engine::ValueList& a) { calls.push_back(a); },
        engine::Value(7));
    // Starts with the text SetData wrote, then gathers changes, so a second that shows the same
    // text over many frames gives one entry. The 250 frames cover 5 s, well past the 3 s
    // countdown.
    std::vector<std::string> shown{label->text};
    for (int i = 0; i < 250; ++i) {
        frames.Step();
        if (label->text != shown.back()) shown.push_back(label->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    ASSERT_EQ(calls.size(), 1u);
    // The callback receives the event name first and the caller's own value second.
    ASSERT_EQ(calls[0].size(), 2u);
    EXPECT_EQ(calls[0][0].ToString(), "EVENT_END");
    EXPECT_EQ(calls[0][1].ToString(), "7");
    EXPECT_FALSE(clock->running());
    // Another 3 s after the end would expose a repeated callback.
    frames.StepSeconds(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(SmallAnimationsTest, RunningNumberReachesItsTargetAndNeverPassesIt) {
    SceneObject* obj = SceneObject::Create("Digits", root);
    auto* label = obj->AddComponent<engine::UILabel>();
    auto* digits = obj->AddComponent<DigitDynamicChangeLabelControl>();
    // The component writes its starting 0 as soon as it is added, before any frame.
    EXPECT_EQ(label->text, "0");
    digits->SetNewDigit(100, 2);
    int frame = 0;
    // The bound of 200 frames ends the loop if the target is never met; the duration check after
    // it would then fail with 4 s instead of 2 s.
    for (; frame < 200 && digits->current() != 100; ++frame) {
        frames.Step();
        EXPECT_LE(std::stoi(label->text), 100);
    }
    EXPECT_NEAR(frame * 0.02f, 2.0f, 0.03f);
    EXPECT_EQ(label->text, "100");
    // Down again without a duration: faster the longer it runs, floored.
    digits->SetNewDigit(40, -1);
    frames.Step(200);
    EXPECT_EQ(label->text, "40");
}

TEST_F(SmallAnimationsTest, ModelSpinDecaysToRestAndAFarPressFreezesIt) {
    SceneObject* camObj = SceneObject::Create("ModelCam");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographic = true;
    SceneObject* model = SceneObject::Create("Model");
    auto* spin = model->AddComponent<Drag3dObj>();
    spin->targetCam = engine::Ref<engine::Camera>(cam);
    frames.Step();
    // The model stands at the world origin, so this is its place on the screen, from which the
    // touch distances below are measured.
    const Vector3 screen = cam->WorldToScreenPoint(Vector3());
    // A one-finger move sets the speed from the pointer axis.
    engine::Input::SetTouches({{0, Vector2(screen.x, screen.y), {}, engine::TouchPhase::Began}});
    frames.Step();
    engine::Input::SetTouches(
        {{0, Vector2(screen.x + 10, screen.y), Vector2(10, 0), engine::TouchPhase::Moved}});
    frames.Step();
    // The 10 px move gives a speed of 1, and the same frame already takes off its decay of 0.3 per
    // second: 1 - 0.3 * 0.02 = 0.994.
    EXPECT_NEAR(spin->speedX(), 1 - 0.3f * 0.02f, 1e-4);
    engine::Input::SetTouches({{0, Vector2(screen.x + 10, screen.y), {}, engine::TouchPhase::Stationary}});
    // The leading 1 counts the move frame above, which has already decayed the speed. From 1 at
    // 0.3 per second the spin rests after about 1 / 0.3 = 3.33 s, even with the finger still down.
    // The limit of 1000 stops a spin that never rests.
    const float restAfter = 0.02f * static_cast<float>(1 + [&] {
                                int n = 0;
                                while (spin->speedX() > 0 && n < 1000) {
                                    frames.Step();
                                    ++n;
                                }
                                return n;
                            }());
    EXPECT_NEAR(restAfter, 3.33f, 0.05f);

    // Far press: frozen until the next release.
    spin->SetSpeed(1, 0);
    engine::Input::SetTouches({{0, Vector2(screen.x + 181, screen.y), {}, engine::TouchPhase::Began}});
    frames.Step();
    engine::Input::SetTouches({{0, Vector2(screen.x + 181, screen.y), {}, engine::TouchPhase::Stationary}});
    frames.Step(10);
    // Ten frames would have taken 0.06 off the speed; the far press holds both decay and speed.
    EXPECT_FLOAT_EQ(spin->speedX(), 1);
    const Vector3 frozen = model->transform().localEulerAngles();
    engine::Input::SetTouches({{0, Vector2(screen.x + 181, screen.y), {}, engine::TouchPhase::Ended}});
    frames.Step();
    // The frame that reports the finger's end already decays the speed and turns the model again.
    EXPECT_LT(spin->speedX(), 1);
    EXPECT_NE(model->transform().localEulerAngles().y, frozen.y);
}

TEST_F(SmallAnimationsTest, LoadingTipsShowRandomRowsForTheirTimeAndReportIdsOutOfRange) {
    testsupport::LogCapture log;
    std::map<std::string, std::string> tables = {{"loadingTipsCfg", R"(<root>
        <item id="1" text="one" time="1"/><item id="2" text="two" time="2"/>
        <item id="3" text="three" time="0.5"/></root>)"}};
    // The provider captures tables by reference, so the later change of the row text reaches it,
    // and it must be removed before this test's locals go away.
    XmlCfgUtil::SetTableTextProvider([&](bool, const std::string& name) {
        auto it = tables.find(name);
        return it == tables.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    });
    // Parsed rows outlive a component, so the cache is dropped before another table is to be read.
    LoadingTips::DropCache();
    SceneObject* obj = SceneObject::Create("Tips", root);
    auto* tips = obj->AddComponent<LoadingTips>();
    auto* label = obj->AddComponent<engine::UILabel>();
    // The label is assigned after the component is added but before the first frame, in which the
    // first tip is shown.
    tips->tipsLbl = engine::Ref<engine::UILabel>(label);
    engine::Random::InitState(7);
    frames.Step();
    EXPECT_EQ(tips->tipCount(), 3);
    const std::map<std::string, float> times = {{"one", 1}, {"two", 2}, {"three", 0.5f}};
    std::vector<std::string> seen{label->text};
    ASSERT_TRUE(times.contains(label->text));
    // The first frame takes nothing off the tip's time: it still has its full 1, 2 or 0.5 s.
    EXPECT_NEAR(tips->timeLeft(), times.at(label->text), 1e-5);
    // The same seed draws the same tips.
    for (int i = 0; i < 300; ++i) {
        frames.Step();
        if (label->text != seen.back()) seen.push_back(label->text);
    }
    // The 300 frames last 6 s and the longest tip 2 s, so several are drawn. A tip drawn twice in
    // a row adds no entry, which makes the count depend on the seed.
    EXPECT_GT(seen.size(), 2u);
    LoadingTips::DropCache();
    engine::Random::InitState(7);
    SceneObject* again = SceneObject::Create("Tips", root);
    auto* label2 = again->AddComponent<engine::UILabel>();
    again->AddComponent<LoadingTips>()->tipsLbl = engine::Ref<engine::UILabel>(label2);
    frames.Step();
    EXPECT_EQ(label2->text, seen.front());
    EXPECT_FALSE(log.Contains("LoadingTips.Start"));

    // Ids must lie between 1 and the number of rows. Two rows allow 1..2, so id 9 is reported, and
    // once rather than in each of the three frames.
    tables["loadingTipsCfg"] =
        R"(<root><item id="1" text="one" time="1"/><item id="9" text="nine" time="1"/></root>)";
    LoadingTips::DropCache();
    SceneObject* odd = SceneObject::Create("Tips", root);
    odd->AddComponent<LoadingTips>();
    frames.Step(3);
    EXPECT_EQ(log.Count("LoadingTips.Start: tip id 9 outside 1..2"), 1u);
    LoadingTips::DropCache();
    XmlCfgUtil::SetTableTextProvider(nullptr);
}

TEST_F(SmallAnimationsTest, AppearDipsTheScaleAndFadesThePanelIn) {
    SceneObject* obj = SceneObject::Create("Window", root);
    auto* panel = obj->AddComponent<engine::UIPanel>();
    obj->transform().SetLocalScale(Vector3(2, 2, 2));
    obj->AddComponent<UiAppear>();
    // Adding the component sets its starting values at once: alpha 0.65, and scale 1 in place of
    // the 2 set before.
    EXPECT_FLOAT_EQ(panel->alpha, 0.65f);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1);
    frames.Step(4);  // 0.08 s: the dip's bottom is near
    EXPECT_LT(obj->transform().localScale().x, 0.99f);
    // Ten frames, 0.2 s in all, are enough for the scale to return from its dip to 1 and the alpha
    // to reach 1.
    frames.Step(6);
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(panel->alpha, 1);
}

}  // namespace
}  // namespace client
