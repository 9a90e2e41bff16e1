// Clip events reaching AnimationEventReceive through a playing animation:
// each function name calls its message with its own parameter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "foundation/events/AnimationEventReceive.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::AnimationEventReceive;
using engine::Animation;
using engine::AnimationEvent;
using engine::SceneObject;

namespace {

class AnimationEventReceiveClipTest : public ::testing::Test {
protected:
    // An object playing a 0.1 s clip with the given events, and its receiver
    // writing every callback to `calls`.
    AnimationEventReceive* Make(std::vector<AnimationEvent> events) {
        SceneObject* go = SceneObject::Create("Fish");
        auto* r = AnimationEventReceive::AddAnimMsgWithInfo(
            go,
            [this](const std::string& m, const std::string& info) {
                calls.push_back("cb:" + m + ":" + info);
            },
            "boss");
        r->event_str = [this](const std::string& m) { calls.push_back("str:" + m); };
        r->event_int = [this](int n) { calls.push_back("int:" + std::to_string(n)); };
        r->setAniSpeedEvent = [this](float s) { calls.push_back("speed:" + std::to_string(s).substr(0, 4)); };
        auto* a = go->AddComponent<Animation>();
        a->playAutomatically = false;
        a->clips = {{"Swim", 0.1f, 1.0f}};
        a->clips[0].events = std::move(events);
        a->Play("Swim");
        return r;
    }
    testsupport::FrameDriver frames{0.02f};
    testsupport::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(AnimationEventReceiveClipTest, EachFunctionNameCallsItsMessageWithItsParameter) {
    // Every parameter is set on every event: only the one of the message is read.
    Make({{0.02f, "AniMsgStr", "Drop", 4, 2.5f},
          {0.04f, "AniMsgInt", "Drop", 4, 2.5f},
          {0.06f, "SetAniSpeed", "Drop", 4, 2.5f},
          {0.1f, "AniMsgStr", "endAni", 0, 0.0f}});
    frames.Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"str:Drop", "cb:Drop:boss", "int:4", "speed:2.50",
                                               "str:endAni", "cb:endAni:boss"}));
    EXPECT_FALSE(log.Contains("no message"));
}

TEST_F(AnimationEventReceiveClipTest, AnUnknownFunctionNameIsLoggedOncePerName) {
    Make({{0.02f, "OnFootstep"}, {0.04f, "OnFootstep"}, {0.06f, "OnSplash"}, {0.08f, "AniMsgInt", "", 9}});
    Make({{0.02f, "OnFootstep"}});
    frames.Step(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"int:9"}));
    EXPECT_EQ(log.Count("AnimationEventReceive: no message \"OnFootstep\" for animation events"), 1u);
    EXPECT_EQ(log.Count("AnimationEventReceive: no message \"OnSplash\" for animation events"), 1u);
}

}  // namespace
