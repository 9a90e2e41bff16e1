// Particle system playback and the animator, simulated in scaled game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

TEST(ParticlePlayback, PlaysForItsDurationOrLoopsAndActsOnChildren) {
    // A step is 0.1 s, so five steps use up the 0.5 s duration and three more outlast the 0.3 s
    // lifetime of the last particles.
    testsupport::FrameDriver frames(0.1f);
    auto* root = SceneObject::Create("Fx");
    auto* ps = root->AddComponent<ParticleSystem>();  // plays on awake
    auto* child = SceneObject::Create("Spark", root)->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    child->playOnAwake = false;
    // The child began to play when it was added, so clearing playOnAwake cannot hold it back and
    // it has to be stopped by hand. The flag does count at the end, when the root is activated
    // again and the child stays still.
    child->Stop(false);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    frames.Step(5);
    EXPECT_FALSE(ps->isPlaying());  // its duration ran out
    EXPECT_TRUE(ps->IsAlive());     // what it emitted lives on a while
    frames.Step(3);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();  // with its children
    EXPECT_TRUE(child->isPlaying());
    frames.Step(20);
    EXPECT_TRUE(child->isPlaying());  // it loops
    // Stopping reaches the child too but only ends its emission. Particles already out live on
    // until Clear removes them.
    ps->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(child->IsAlive());
    ps->Clear();
    EXPECT_FALSE(child->IsAlive());

    // Deactivated: stopped; active again: plays on awake.
    root->SetActive(false);
    EXPECT_FALSE(ps->isPlaying());
    root->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
}

// Sits on the animator's own scene object and keeps the event parameters in the order they fire.
struct Events : Behaviour, IAnimationEventReceiver {
    std::vector<std::string> got;
    void OnAnimationEvent(const AnimationEvent& e) override { got.push_back(e.stringParameter); }
};

TEST(AnimatorPlayback, StatesRepeatFireTheirEventsAndHoldWhileDisabled) {
    testsupport::FrameDriver frames(0.1f);
    testsupport::LogCapture log;
    auto tmpl = Template::Parse(R"({ "name": "Tip", "components": [
        { "type": "Animator", "entryState": "Float",
          "states": [ { "name": "Float", "length": 0.5,
                        "events": [ { "time": 0.0, "stringParameter": "start" },
                                    { "time": 0.25, "stringParameter": "mid" } ] },
                      { "name": "Out", "length": 0.2 } ] } ] })",
                                "Tip");
    SceneObject* tip = tmpl->Instantiate();
    // The event at time 0 fires while frames are stepped, not on instantiation, so a receiver
    // added here still gets it.
    auto* events = tip->AddComponent<Events>();
    auto* animator = tip->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->currentState(), "Float");
    frames.Step(5);
    // Five steps of 0.1 s finish one 0.5 s pass, and the second "start" has not fired yet. Three
    // more steps reach 0.3 s of the next pass, beyond "mid" at 0.25.
    EXPECT_EQ(animator->loops(), 1);
    EXPECT_EQ(events->got, (std::vector<std::string>{"start", "mid"}));
    frames.Step(3);
    EXPECT_EQ(events->got, (std::vector<std::string>{"start", "mid", "start", "mid"}));

    animator->SetEnabled(false);  // enabling again would restart the entry state
    float held = animator->stateTime();
    frames.Step(10);
    EXPECT_FLOAT_EQ(animator->stateTime(), held);

    // Play works while the animator is disabled. An unknown name returns false and leaves "Out" as
    // the current state.
    EXPECT_TRUE(animator->Play("Out"));
    EXPECT_FALSE(animator->Play("Missing"));
    EXPECT_EQ(animator->currentState(), "Out");
    animator->entryState = "Missing";
    // Enabling goes to the entry state, which now names no state, so the problem shows up in the
    // log.
    animator->SetEnabled(true);
    EXPECT_TRUE(log.Contains("has no state \"Missing\""));
}

}  // namespace
