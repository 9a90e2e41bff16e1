// Clip animation: clips read from templates, played by name, advanced by
// scaled game time, and the end of a clip calling back once.
#include <gtest/gtest.h>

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
using engine::SceneObject;

namespace {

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
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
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
        if (c.speed < 0) EXPECT_FLOAT_EQ(a->GetState("Begin")->time, 1.0f);
        EXPECT_EQ(FramesUntil(ended), c.frames);
        EXPECT_FALSE(a->isPlaying());
        EXPECT_FLOAT_EQ(a->GetState("Begin")->time, c.speed < 0 ? 0.0f : 1.0f);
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
