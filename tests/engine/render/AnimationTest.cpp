// Clip animation: clips read from templates, played by name, advanced by
// scaled game time, events fired to the receivers on the object as playback
// passes them, and the end of a clip calling back once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using engine::Animation;
using engine::AnimationEvent;
using engine::SceneObject;

namespace {

// Records the events it receives as "name@frame"; `then` runs after recording.
class Recorder : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    Recorder(std::vector<std::string>* out, const int* frame) : out_(out), frame_(frame) {}
    void OnAnimationEvent(const AnimationEvent& e) override {
        out_->push_back(e.functionName + "@" + std::to_string(*frame_));
        if (then) then(e);
    }
    std::function<void(const AnimationEvent&)> then;

private:
    std::vector<std::string>* out_;
    const int* frame_;
};

class AnimationTest : public ::testing::Test {
protected:
    // An object with one animation of two clips ("Begin" 1 s, "Loop" 0.5 s), not playing.
    Animation* Make(bool autoPlay = false) {
        auto* go = SceneObject::Create("Anim");
        auto* a = go->AddComponent<Animation>();
        a->clips = {{"Begin", 1.0f, 1.0f}, {"Loop", 0.5f, 1.0f}};
        a->clip = "Begin";
        a->playAutomatically = autoPlay;
        return a;
    }
    // Frames stepped until the callback has run (at most `max`).
    int FramesUntil(const bool& flag, int max = 1000) {
        int n = 0;
        while (!flag && n < max) {
            frames.Step();
            ++n;
        }
        return n;
    }
    // Steps `n` frames one by one, counting them in `frame` (from 1).
    void StepCounted(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            frames.Step();
        }
    }
    // "Begin" (1 s) with events "a" at 0, "b" and "c" both at 0.3 (listed c
    // first, b second to show array order decides ties), "d" at 0.5 and "end"
    // at its end; "Loop" without events.
    Animation* MakeWithEvents() {
        Animation* a = Make();
        a->clips[0].events = {{0.0f, "a"}, {0.3f, "c"}, {0.3f, "b"}, {0.5f, "d"}, {1.0f, "end"}};
        recorder = a->sceneObject()->AddComponent<Recorder>(&got, &frame);
        a->CallOnClipEnd("Begin", [this] { got.push_back("clipEnd@" + std::to_string(frame)); });
        return a;
    }
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
    std::vector<std::string> got;
    int frame = 0;
    Recorder* recorder = nullptr;
};

TEST_F(AnimationTest, TemplatesCarryClipsAndTheDefaultPlaysOnActivation) {
    auto t = engine::Template::Parse(R"({ "name": "Go", "active": false, "components": [
        { "type": "Animation", "clip": "Begin",
          "clips": [ { "name": "Begin", "length": 0.8, "speed": 2 }, { "name": "Idle" } ] } ] })",
                                     "Go");
    SceneObject* go = t->Instantiate();
    auto* a = go->GetComponent<Animation>();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->clips.size(), 2u);
    EXPECT_EQ(a->clips[0].name, "Begin");
    EXPECT_FLOAT_EQ(a->clips[0].length, 0.8f);
    EXPECT_FLOAT_EQ(a->clips[0].speed, 2.0f);
    EXPECT_FLOAT_EQ(a->clips[1].length, 1.0f);  // defaults
    EXPECT_FLOAT_EQ(a->clips[1].speed, 1.0f);
    EXPECT_TRUE(a->playAutomatically);
    EXPECT_FALSE(a->isPlaying());  // the object is inactive

    // A copy keeps the clips; activating it plays the default clip.
    SceneObject* copy = engine::Instantiate(go);
    copy->SetActive(true);
    auto* ca = copy->GetComponent<Animation>();
    EXPECT_TRUE(ca->IsPlaying("Begin"));
    bool ended = false;
    ca->CallOnClipEnd("Begin", [&] { ended = true; });
    EXPECT_EQ(FramesUntil(ended), 20);  // 0.8 s at speed 2

    // Written back for templates, and an unknown field is an error.
    const auto* type = engine::ComponentRegistry::Find("Animation");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetField(*a, "clips")[0]["name"], "Begin");
    EXPECT_THROW(
        engine::Template::Parse(
            R"({ "name": "Bad", "components": [ { "type": "Animation", "clips": [ { "lenght": 1 } ] } ] })",
            "Bad"),
        std::exception);
}

TEST_F(AnimationTest, TemplatesCarryClipEventsAndCopiesKeepThem) {
    auto t = engine::Template::Parse(R"({ "name": "Go", "components": [
        { "type": "Animation", "clip": "Show", "playAutomatically": false,
          "clips": [ { "name": "Show", "length": 0.5, "events": [
            { "time": 0.25, "functionName": "AniMsgStr", "stringParameter": "endAni" },
            { "time": 0.5, "functionName": "AniMsgInt", "intParameter": 7, "floatParameter": 1.5 } ] } ] } ] })",
                                     "Go");
    SceneObject* go = engine::Instantiate(t->Instantiate());
    auto* a = go->GetComponent<Animation>();
    ASSERT_EQ(a->clips[0].events.size(), 2u);
    const AnimationEvent& e = a->clips[0].events[1];
    EXPECT_FLOAT_EQ(e.time, 0.5f);
    EXPECT_EQ(e.functionName, "AniMsgInt");
    EXPECT_EQ(e.stringParameter, "");
    EXPECT_EQ(e.intParameter, 7);
    EXPECT_FLOAT_EQ(e.floatParameter, 1.5f);
    EXPECT_EQ(a->clips[0].events[0].stringParameter, "endAni");

    std::vector<AnimationEvent> seen;
    go->AddComponent<Recorder>(&got, &frame)->then = [&](const AnimationEvent& ev) { seen.push_back(ev); };
    a->Play();
    StepCounted(25);
    ASSERT_EQ(got, (std::vector<std::string>{"AniMsgStr@13", "AniMsgInt@25"}));
    EXPECT_EQ(seen[0].stringParameter, "endAni");
    EXPECT_EQ(seen[1].intParameter, 7);

    EXPECT_THROW(engine::Template::Parse(R"({ "name": "Bad", "components": [ { "type": "Animation",
        "clips": [ { "name": "X", "events": [ { "time": 0.1, "function": "F" } ] } ] } ] })",
                                         "Bad"),
                 std::exception);
}

TEST_F(AnimationTest, EventsFireInOrderAtTheirTimesThenTheEnd) {
    struct Case {
        float speed;
        std::vector<std::string> expected;  // frames of 0.02 s
    };
    for (const Case& c : {
             Case{1, {"a@1", "c@15", "b@15", "d@25", "end@50", "clipEnd@50"}},
             // Backwards from the end; ties still in array order.
             Case{-1, {"end@1", "d@25", "c@35", "b@35", "a@50", "clipEnd@50"}},
             // Two events passed in one frame of 0.2 s go out in playback order.
             Case{10, {"a@1", "c@2", "b@2", "d@3", "end@5", "clipEnd@5"}},
         }) {
        SCOPED_TRACE("speed " + std::to_string(c.speed));
        got.clear();
        frame = 0;
        Animation* a = MakeWithEvents();
        a->GetState("Begin")->speed = c.speed;
        a->Play("Begin");
        StepCounted(60);
        EXPECT_EQ(got, c.expected);
        engine::DestroyImmediate(a->sceneObject());
    }
}

TEST_F(AnimationTest, EachEventFiresOncePerPass) {
    Animation* a = MakeWithEvents();
    a->Play("Begin");
    StepCounted(20);  // 0.4 s: a, c, b
    EXPECT_EQ(got.size(), 3u);
    // Turning back does not fire what this pass has fired already; holding fires nothing.
    a->GetState("Begin")->speed = -1;
    StepCounted(10);
    a->GetState("Begin")->speed = 0;
    StepCounted(10);
    a->GetState("Begin")->speed = 1;
    StepCounted(40);  // from 0.2 s again
    EXPECT_EQ(got, (std::vector<std::string>{"a@1", "c@15", "b@15", "d@55", "end@80", "clipEnd@80"}));
    // Playing again is a new pass; playing from an event restarts the pass there.
    got.clear();
    recorder->then = [&](const AnimationEvent& e) {
        if (e.functionName == "c") a->Play("Begin");
    };
    frame = 0;
    a->Play("Begin");
    StepCounted(16);
    EXPECT_EQ(got, (std::vector<std::string>{"a@1", "c@15", "a@16"}));
    // Stopping ends the pass: nothing more fires, not even the end.
    recorder->then = nullptr;
    a->Stop();
    StepCounted(60);
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(AnimationTest, EveryReceiverGetsTheEventWhenOneThrows) {
    Animation* a = MakeWithEvents();
    recorder->then = [](const AnimationEvent& e) {
        if (e.functionName == "d") throw std::runtime_error("receiver broke");
    };
    std::vector<std::string> second;
    a->sceneObject()->AddComponent<Recorder>(&second, &frame);
    a->Play("Begin");
    StepCounted(50);
    EXPECT_TRUE(log.Contains("Animation clip \"Begin\" event \"d\" failed: receiver broke"));
    EXPECT_EQ(second, (std::vector<std::string>{"a@1", "c@15", "b@15", "d@25", "end@50"}));
    EXPECT_EQ(got.back(), "clipEnd@50");
}

TEST_F(AnimationTest, AReceiverMayDestroyTheObject) {
    Animation* a = MakeWithEvents();
    a->GetState("Begin")->speed = 100;  // the whole clip in one frame
    engine::Ref<SceneObject> ref(a->sceneObject());
    recorder->then = [&](const AnimationEvent& e) {
        if (e.functionName == "c") engine::DestroyImmediate(ref.Get());
    };
    a->Play("Begin");
    StepCounted(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(got, (std::vector<std::string>{"a@1", "c@1"}));
}

TEST_F(AnimationTest, AnEventOutsideTheClipIsLoggedOnce) {
    Animation* a = Make();
    a->clips[1].events = {{0.7f, "late"}, {0.2f, "fine"}};
    a->sceneObject()->AddComponent<Recorder>(&got, &frame);
    a->Play("Loop");
    a->Play("Loop");
    StepCounted(30);
    EXPECT_EQ(got, (std::vector<std::string>{"fine@10"}));
    EXPECT_EQ(log.Count("clip \"Loop\" has the event \"late\" at 0.700000 s, outside its length"), 1u);
}

TEST_F(AnimationTest, ClipsEndAfterTheirLengthOverSpeedInGameTime) {
    struct Case {
        float speed;
        float timeScale;
        int frames;  // of 0.02 s
    };
    for (const Case& c :
         {Case{1, 1, 50}, Case{2, 1, 25}, Case{0.5f, 1, 100}, Case{-1, 1, 50}, Case{1, 0.5f, 100}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " scale " + std::to_string(c.timeScale));
        engine::Time::SetTimeScale(c.timeScale);
        Animation* a = Make();
        a->GetState("Begin")->speed = c.speed;
        int calls = 0;
        bool ended = false;
        a->CallOnClipEnd("Begin", [&] {
            ++calls;
            ended = true;
        });
        ASSERT_TRUE(a->Play("Begin"));
        if (c.speed < 0) {
            EXPECT_FLOAT_EQ(a->GetState("Begin")->time, 1.0f);
        }
        EXPECT_EQ(FramesUntil(ended), c.frames);
        EXPECT_FALSE(a->isPlaying());
        // A clip that has stopped goes back to its start.
        EXPECT_FLOAT_EQ(a->GetState("Begin")->time, 0.0f);
        // Played again, it ends again but the callback ran once.
        a->Play("Begin");
        frames.Step(c.frames + 2);
        EXPECT_EQ(calls, 1);
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(AnimationTest, SpeedZeroDisabledAndInactiveHoldTheClip) {
    Animation* a = Make();
    bool ended = false;
    a->CallOnClipEnd("Begin", [&] { ended = true; });
    a->Play("Begin");
    for (auto& s : a->states()) s.speed = 0;
    frames.Step(100);
    EXPECT_TRUE(a->IsPlaying("Begin"));
    for (auto& s : a->states()) s.speed = 1;
    a->SetEnabled(false);
    frames.Step(100);
    a->SetEnabled(true);
    a->sceneObject()->SetActive(false);
    frames.Step(100);
    EXPECT_FALSE(ended);
    a->sceneObject()->SetActive(true);
    EXPECT_EQ(FramesUntil(ended), 50);
}

TEST_F(AnimationTest, OnlyTheEndingClipCallsBackAndCallbacksMayChainOrFail) {
    Animation* a = Make();
    std::vector<std::string> calls;
    a->CallOnClipEnd("Loop", [&] { calls.push_back("loop"); });
    a->CallOnClipEnd("Begin", [&] {
        calls.push_back("begin1");
        a->Play("Loop");  // chaining from the end of a clip
        throw std::runtime_error("boom");
    });
    a->CallOnClipEnd("Begin", [&] { calls.push_back("begin2"); });
    // Replacing a clip does not end it: its callbacks keep waiting.
    a->Play("Loop");
    a->Play("Begin");
    EXPECT_FALSE(a->Play("Missing"));
    EXPECT_TRUE(a->IsPlaying("Begin"));
    frames.Step(52);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin1", "begin2"}));
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(a->IsPlaying("Loop"));
    frames.Step(30);
    EXPECT_EQ(calls.back(), "loop");
}

TEST_F(AnimationTest, ACallbackMayDestroyTheAnimation) {
    Animation* a = Make();
    bool after = false;
    a->CallOnClipEnd("Loop", [&] { engine::DestroyImmediate(a->sceneObject()); });
    a->CallOnClipEnd("Loop", [&] { after = true; });
    a->Play("Loop");
    frames.Step(30);
    EXPECT_TRUE(after);
}

TEST_F(AnimationTest, AnUnknownDefaultClipIsLogged) {
    auto* go = SceneObject::Create("Go");
    go->SetActive(false);
    auto* a = go->AddComponent<Animation>();
    a->clip = "Nope";
    go->SetActive(true);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(log.Contains("Animation on \"Go\" has no clip \"Nope\""));
}

}  // namespace

TEST_F(AnimationTest, ALoopingClipStartsOverAndNeverEnds) {
    Animation* a = MakeWithEvents();
    a->clips[0].loop = true;
    ASSERT_TRUE(a->Play("Begin"));
    StepCounted(120);  // 2.4 s: two whole passes and part of a third
    EXPECT_TRUE(a->IsPlaying("Begin"));
    auto count = [&](const std::string& e) {
        return std::count_if(got.begin(), got.end(),
                             [&](const std::string& s) { return s.rfind(e + "@", 0) == 0; });
    };
    // Each pass fires its events again; the third has reached 0.4 s.
    EXPECT_EQ(count("a"), 3);
    EXPECT_EQ(count("b"), 3);
    EXPECT_EQ(count("d"), 2);
    EXPECT_EQ(count("end"), 2);
    EXPECT_EQ(count("clipEnd"), 0);
    EXPECT_NEAR(a->GetState("Begin")->time, 0.4f, 1e-3f);
}

namespace {

TEST_F(AnimationTest, WrapModesAndCrossFade) {
    Animation* a = Make();
    engine::AnimationState* begin = a->GetState("Begin");
    begin->wrapMode = engine::WrapMode::Loop;
    bool ended = false;
    a->CallOnClipEnd("Begin", [&] { ended = true; });
    a->Play("Begin");
    frames.Step(75);  // 1.5 s of a 1 s loop
    EXPECT_TRUE(a->IsPlaying("Begin"));
    EXPECT_NEAR(begin->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_FALSE(ended);

    begin->wrapMode = engine::WrapMode::PingPong;
    a->Play("Begin");
    frames.Step(65);  // 1.3 s: on the way back at 0.7
    EXPECT_NEAR(begin->time, 0.7f, 1e-3f);
    EXPECT_TRUE(a->isPlaying());

    begin->wrapMode = engine::WrapMode::ClampForever;
    a->Play("Begin");
    frames.Step(60);
    EXPECT_TRUE(ended);  // the end callback ran once it got there
    EXPECT_TRUE(a->IsPlaying("Begin"));
    EXPECT_FLOAT_EQ(begin->time, 1.0f);

    // A cross-fade to another clip plays it from its start and records the
    // fade; the clip it replaces plays on for the fade, then stops. To the
    // playing clip it changes nothing.
    EXPECT_TRUE(a->CrossFade("Loop", 0.2f));
    EXPECT_TRUE(a->IsPlaying("Loop"));
    EXPECT_FLOAT_EQ(a->lastFadeLength(), 0.2f);
    EXPECT_TRUE(a->IsPlaying("Begin"));
    EXPECT_EQ(a->playingStates().size(), 2u);
    EXPECT_EQ(a->playingStates()[0]->name, "Loop");
    frames.Step(5);
    EXPECT_TRUE(a->IsPlaying("Begin"));
    frames.Step(6);
    EXPECT_FALSE(a->IsPlaying("Begin"));
    EXPECT_FLOAT_EQ(begin->time, 0.0f);
    EXPECT_EQ(a->playingStates().size(), 1u);
    const float t = a->GetState("Loop")->time;
    EXPECT_TRUE(a->CrossFade("Loop", 0.1f));
    EXPECT_FLOAT_EQ(a->GetState("Loop")->time, t);
    EXPECT_FALSE(a->CrossFade("Nope"));
}

}  // namespace

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

// Culled by its renderers, an animation stands still while no camera sees
// it; a sample poses it at the playing clip's time all the same, and a
// skinned renderer below bakes that pose into a mesh.
TEST_F(AnimationTest, CullingSamplingAndBaking) {
    auto* camObject = SceneObject::Create("Cam");
    camObject->transform().SetPosition({0, 0, -10});
    camObject->AddComponent<engine::Camera>();
    Animation* a = Make();
    a->clips[1].loop = true;
    auto* body = SceneObject::Create("body", a->sceneObject());
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    a->cullingType = Animation::CullingType::BasedOnRenderers;
    a->Play("Loop");
    frames.Step(5);
    EXPECT_NEAR(a->GetState("Loop")->time, 0.1f, 1e-4f) << "seen: it advances";

    a->sceneObject()->transform().SetPosition({100000, 100000, 10000});
    EXPECT_FALSE(skin->isVisible());
    frames.Step(5);
    EXPECT_NEAR(a->GetState("Loop")->time, 0.1f, 1e-4f) << "unseen: it stands still";

    a->GetState("Loop")->time = 1.2f;  // a looping clip folds into its length
    a->Sample();
    EXPECT_EQ(a->sampleCount(), 1);
    EXPECT_EQ(a->sampledPose().clip, "Loop");
    EXPECT_NEAR(a->sampledPose().time, 0.2f, 1e-4f);
    engine::Mesh mesh;
    skin->BakeMesh(mesh);
    EXPECT_EQ(mesh.bakedClip(), "Loop");
    EXPECT_NEAR(mesh.bakedTime(), 0.2f, 1e-4f);
    EXPECT_EQ(mesh.bakeCount(), 1);

    a->GetState("Loop")->loop = false;  // a clip that passes once holds its end
    a->Sample();
    EXPECT_FLOAT_EQ(a->sampledPose().time, 0.5f);
    a->cullingType = Animation::CullingType::AlwaysAnimate;
    a->GetState("Loop")->time = 0.1f;
    frames.Step(5);
    EXPECT_NEAR(a->GetState("Loop")->time, 0.2f, 1e-4f) << "always: it advances unseen";
}

}  // namespace
