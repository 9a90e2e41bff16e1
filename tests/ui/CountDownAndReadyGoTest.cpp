// The count-down and ready-go controllers: started on copies of their
// templates, they call back when their clip ends (ready-go after destroying
// its object); without their clip they log and call back at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/ui/UILabel.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "ui/CountDownToStartCtrl.h"
#include "ui/ReadyGoAnimationCtrl.h"

using client::CountDownToStartCtrl;
using client::ReadyGoAnimationCtrl;
using engine::SceneObject;

namespace {

// The clip lasts 3 seconds, which is 150 frames at the fixture's 0.02. The object starts inactive,
// and "label" names the child that shows the count; Tip is there to prove that another label is
// left alone.
constexpr const char* kCountDown = R"({ "name": "CountDown", "active": false,
    "components": [ { "type": "CountDownToStartCtrl", "label": "Num" },
                    { "type": "Animation", "clip": "CountDown",
                      "clips": [ { "name": "CountDown", "length": 3 } ] } ],
    "children": [ { "name": "Tip", "components": [ { "type": "UILabel" } ] },
                  { "name": "Num", "components": [ { "type": "UILabel" } ] } ] })";

// The clip sits on a child and does not play by itself. At speed 2 its 1.2 seconds take 0.6, which
// is 30 frames of 0.02.
constexpr const char* kReadyGo = R"({ "name": "ReadyGo", "active": false,
    "components": [ { "type": "ReadyGoAnimationCtrl" } ],
    "children": [ { "name": "Art", "components": [ { "type": "Animation", "playAutomatically": false,
                      "clips": [ { "name": "Begin", "length": 1.2, "speed": 2 } ] } ] } ] })";

// Steps time by hand at 0.02 seconds a frame, so a test can check both the frame before a clip
// ends and the frame on which it ends.
class CountDownAndReadyGoTest : public ::testing::Test {
protected:
    SceneObject* Make(const char* json) { return engine::Template::Parse(json, "t")->Instantiate(); }
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
};

TEST_F(CountDownAndReadyGoTest, CountDownShowsTheCountAndCallsBackWhenItsClipEnds) {
    SceneObject* obj = Make(kCountDown);
    auto* ctrl = obj->GetComponent<CountDownToStartCtrl>();
    ASSERT_NE(ctrl, nullptr);
    int calls = 0, replaced = 0;
    ctrl->StartCountDown(
        5, [&] { ++replaced; }, "first");
    // This is 0.2 seconds into the first clip. If the second start did not rewind it, the end
    // would come 10 frames early, within the 149 steps below.
    frames.Step(10);
    ctrl->StartCountDown(
        3, [&] { ++calls; }, "Get ready");  // starts over
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(obj->Find("Num")->GetComponent<engine::UILabel>()->text, "3");
    EXPECT_EQ(obj->Find("Tip")->GetComponent<engine::UILabel>()->text, "");
    EXPECT_EQ(ctrl->text(), "Get ready");
    frames.Step(149);
    EXPECT_EQ(calls, 0);
    frames.Step();
    EXPECT_EQ(calls, 1);
    // Long past the end: the callback is not repeated, and the one from the replaced start never
    // comes.
    frames.Step(200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(obj->IsAlive());  // the count-down leaves its object to the caller
}

TEST_F(CountDownAndReadyGoTest, ReadyGoDestroysItsObjectThenCallsBack) {
    SceneObject* obj = Make(kReadyGo);
    // The raw pointer must not be used once the object is gone; the Ref then tests false.
    engine::Ref<SceneObject> ref(obj);
    std::vector<std::string> seen;
    obj->GetComponent<ReadyGoAnimationCtrl>()->StartReadyGo(
        [&] { seen.push_back(ref && !ref->isDestroyPending() ? "alive" : "destroyed"); });
    EXPECT_TRUE(obj->activeSelf());
    frames.Step(29);
    EXPECT_TRUE(seen.empty());
    frames.Step();  // 1.2 s at speed 2
    EXPECT_EQ(seen, std::vector<std::string>{"destroyed"});
    EXPECT_FALSE(ref);
}

TEST_F(CountDownAndReadyGoTest, WithoutTheirClipTheyLogAndCallBackAtOnce) {
    // There is no Animation component at all here; Plain below has one, but without the needed
    // clip.
    SceneObject* cd = Make(R"({ "name": "Bare", "components": [ { "type": "CountDownToStartCtrl" } ] })");
    int calls = 0;
    cd->GetComponent<CountDownToStartCtrl>()->StartCountDown(
        5, [&] { ++calls; }, "");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("CountDownToStartCtrl.StartCountDown: no \"CountDown\" clip on Bare"));

    SceneObject* rg = Make(R"({ "name": "Plain", "components": [ { "type": "ReadyGoAnimationCtrl" },
        { "type": "Animation", "clips": [ { "name": "Other" } ] } ] })");
    engine::Ref<SceneObject> ref(rg);
    rg->GetComponent<ReadyGoAnimationCtrl>()->StartReadyGo([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("ReadyGoAnimationCtrl.StartReadyGo: no \"Begin\" clip on Plain"));
    // Even without its clip, ready-go destroys its object, which is gone after this frame.
    frames.Step();
    EXPECT_FALSE(ref);
    // Null callbacks are allowed.
    Make(kCountDown)->GetComponent<CountDownToStartCtrl>()->StartCountDown(1, nullptr, "");
    // Runs past the clip's end at frame 150, where a callback would be due.
    frames.Step(200);
}

}  // namespace
