// The count-down and ready-go controllers: the count-down shows its numbers
// one clip pass each, then its text, then destroys its object and calls back
// once; ready-go does so at its clip's end. Without their clip they log and
// call back at once.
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
#include "ui/panels/CountDownToStartCtrl.h"
#include "ui/panels/ReadyGoAnimationCtrl.h"

using client::CountDownToStartCtrl;
using client::ReadyGoAnimationCtrl;
using engine::SceneObject;

namespace {

// Template 80's shape: a looping 1 s "CountDown".
constexpr const char* kCountDown = R"({ "name": "CountDown", "active": false,
    "components": [ { "type": "CountDownToStartCtrl", "countdown_label": "Num" },
                    { "type": "Animation", "clip": "CountDown",
                      "clips": [ { "name": "CountDown", "length": 1, "loop": true,
                                   "events": [ { "time": 0.5, "functionName": "Old" } ] } ] } ],
    "children": [ { "name": "Tip", "components": [ { "type": "UILabel" } ] },
                  { "name": "Num", "components": [ { "type": "UILabel" } ] } ] })";

// Template 81's shape: a 0.8 s "Begin" with an event of its own.
constexpr const char* kReadyGo = R"({ "name": "ReadyGo", "active": false,
    "components": [ { "type": "ReadyGoAnimationCtrl" },
                    { "type": "Animation", "playAutomatically": false,
                      "clips": [ { "name": "Begin", "length": 0.8,
                                   "events": [ { "time": 0.2, "functionName": "Sound" } ] } ] } ] })";

class CountDownAndReadyGoTest : public ::testing::Test {
protected:
    // Both main templates are inactive when instantiated, so the controllers have to activate
    // their object themselves before the clip can run.
    SceneObject* Make(const char* json) { return engine::Template::Parse(json, "t")->Instantiate(); }
    // At 0.02 s a frame, one pass of the 1 s count-down clip takes 50 frames and the 0.8 s
    // ready-go clip 40.
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
};

TEST_F(CountDownAndReadyGoTest, CountDownShowsEachNumberThenTheTextThenEnds) {
    struct Case {
        int count;
        std::string text;
        std::vector<std::string> shown;
    };
    // A count of 3 with a text shows four things, one clip pass each. With an empty text there is
    // no extra pass: a count of 1 shows "1" and ends.
    for (const Case& k : {Case{3, "Go!", {"3", "2", "1", "Go!"}}, Case{1, "", {"1"}}}) {
        SceneObject* obj = Make(kCountDown);
        engine::Ref<SceneObject> ref(obj);
        auto* ctrl = obj->GetComponent<CountDownToStartCtrl>();
        auto* num = obj->Find("Num")->GetComponent<engine::UILabel>();
        int calls = 0;
        ctrl->StartCountDown(
            k.count, [&] { ++calls; }, k.text);
        EXPECT_TRUE(obj->activeSelf());
        // StartCountDown writes the first number itself, before any frame, so it has to be
        // collected ahead of the loop.
        std::vector<std::string> shown{num->text};
        while (ref && shown.size() < 10) {
            frames.Step();
            // The step may have destroyed the object together with its label, so the reference is
            // tested again before the label is read.
            if (ref && num->text != shown.back()) shown.push_back(num->text);
        }
        EXPECT_EQ(shown, k.shown) << k.count;
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ref);
        // The clip's events became the one end event.
        frames.Step(100);
        // Two more seconds pass to show that no further callback comes from the looping clip.
        EXPECT_EQ(calls, 1);
    }
    // One second a number: a count of 3 with a text ends after 4 s.
    SceneObject* obj = Make(kCountDown);
    engine::Ref<SceneObject> ref(obj);
    int calls = 0;
    obj->GetComponent<CountDownToStartCtrl>()->StartCountDown(
        3, [&] { ++calls; }, "Go!");
    // Three numbers and the text make four passes of 50 frames. After 199 frames, at 3.98 s,
    // nothing may have been called; the 200th completes the 4 s.
    frames.Step(199);
    EXPECT_EQ(calls, 0);
    frames.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(CountDownAndReadyGoTest, ReadyGoDestroysItsObjectThenCallsBackAndKeepsTheClipsEvents) {
    SceneObject* obj = Make(kReadyGo);
    engine::Ref<SceneObject> ref(obj);
    std::vector<std::string> seen;
    auto* ctrl = obj->GetComponent<ReadyGoAnimationCtrl>();
    ctrl->StartReadyGo([&] { seen.push_back("replaced"); });
    // The second start replaces the first callback. This one notes the object's state at the
    // moment it is called; an object marked for destruction counts as destroyed, because it is
    // removed only when the frame ends.
    ctrl->StartReadyGo([&] { seen.push_back(ref && !ref->isDestroyPending() ? "alive" : "destroyed"); });
    const auto& events = obj->GetComponent<engine::Animation>()->GetState("Begin")->events;
    // The clip's own event plus one end event make two, although StartReadyGo ran twice. A second
    // end event would end the sequence twice.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].functionName, "Sound");
    EXPECT_TRUE(obj->activeSelf());
    // 39 frames make 0.78 s, just short of the clip's 0.8 s end.
    frames.Step(39);
    EXPECT_TRUE(seen.empty());
    frames.Step();  // 0.8 s
    EXPECT_EQ(seen, std::vector<std::string>{"destroyed"});
    EXPECT_FALSE(ref);
}

TEST_F(CountDownAndReadyGoTest, WithoutTheirClipTheyLogAndCallBackAtOnce) {
    SceneObject* cd = Make(R"({ "name": "Bare", "components": [ { "type": "CountDownToStartCtrl" } ] })");
    int calls = 0;
    cd->GetComponent<CountDownToStartCtrl>()->StartCountDown(
        5, [&] { ++calls; }, "");
    // The callback runs inside StartCountDown, without a frame, so a caller waiting for it is not
    // stuck when the clip is missing.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("CountDownToStartCtrl.StartCountDown: no \"CountDown\" clip on Bare"));

    // Here an Animation exists but has no clip of the expected name, which must be handled like
    // having none.
    SceneObject* rg = Make(R"({ "name": "Plain", "components": [ { "type": "ReadyGoAnimationCtrl" },
        { "type": "Animation", "clips": [ { "name": "Other" } ] } ] })");
    engine::Ref<SceneObject> ref(rg);
    rg->GetComponent<ReadyGoAnimationCtrl>()->StartReadyGo([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("ReadyGoAnimationCtrl.StartReadyGo: no \"Begin\" clip on Plain"));
    frames.Step();
    // Even without the clip, the ready-go object is destroyed, so it does not stay on screen.
    EXPECT_FALSE(ref);
    // Null callbacks are allowed.
    Make(kCountDown)->GetComponent<CountDownToStartCtrl>()->StartCountDown(1, nullptr, "");
    // 200 frames are four times the single pass, so the end is surely reached and the null
    // callback is met there.
    frames.Step(200);
}

}  // namespace
