/*
 * Records the callbacks of components and compares them with the exact order expected, frame by
 * frame. A frame runs fixed steps, then pending starts, updates and late updates, then removes
 * what was destroyed, and only then moves the clocks on. Recorders append to one global list that
 * is emptied before each test, and tests clear it again to leave out their own setup. The later
 * tests measure the clocks themselves: fixed steps, time scale, the cap on long frames and
 * smoothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Records every callback as "<tag>.<Callback>@<frame>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
    // Lets a test act in the middle of a frame, right after this component's Update was recorded.
    std::function<void()> onUpdate;

protected:
    void Rec(const char* what) {
        // The frame count moves on after a frame ends, so callbacks of the first frame, and those
        // made before it, carry @0.
        g_events.push_back(tag_ + "." + what + "@" + std::to_string(Time::frameCount()));
    }
    void Awake() override { Rec("Awake"); }
    void OnEnable() override { Rec("OnEnable"); }
    void Start() override { Rec("Start"); }
    void Update() override {
        Rec("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Rec("LateUpdate"); }
    void FixedUpdate() override { Rec("FixedUpdate"); }
    void OnDisable() override { Rec("OnDisable"); }
    void OnDestroy() override { Rec("OnDestroy"); }
    void OnApplicationPause(bool p) override { Rec(p ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool f) override { Rec(f ? "Focus" : "Blur"); }

private:
    std::string tag_;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list is global and outlives a fixture, so entries of an earlier test would otherwise
    // show up here.
    void SetUp() override { g_events.clear(); }
    testsupport::FrameDriver frames{0.02f};
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, OrderOverSeveralFramesAndDestroyAtEndOfFrame) {
    SceneObject* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>("a");
    // Both callbacks come from within AddComponent; no frame has been stepped yet.
    EXPECT_EQ(g_events, (Events{"a.Awake@0", "a.OnEnable@0"}));
    g_events.clear();

    frames.Step(2);
    // Frame 0 has no FixedUpdate because fixed steps come before Start, and a component gets none
    // until it has started.
    EXPECT_EQ(g_events, (Events{"a.Start@0", "a.Update@0", "a.LateUpdate@0", "a.FixedUpdate@1", "a.Update@1",
                                "a.LateUpdate@1"}));
    g_events.clear();

    Ref<SceneObject> ref(o);
    Ref<Recorder> cref(r);
    r->onUpdate = [&] {
        Destroy(o);
        EXPECT_TRUE(ref);  // still there until the frame ends
    };
    frames.Step();
    // LateUpdate is missing: once Destroy was called in Update, the object gets no further frame
    // callbacks, only OnDisable and OnDestroy when the frame ends.
    EXPECT_EQ(g_events, (Events{"a.FixedUpdate@2", "a.Update@2", "a.OnDisable@2", "a.OnDestroy@2"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_FALSE(cref);
    EXPECT_EQ(Scene::Find("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    SceneObject* o = SceneObject::Create("A");
    auto* r = o->AddComponent<Recorder>("a");
    frames.Step();
    g_events.clear();
    r->onUpdate = [&] {
        r->onUpdate = nullptr;
        o->AddComponent<Recorder>("b");
    };
    frames.Step(2);
    // The new component wakes inside a's Update but has not started, so it misses LateUpdate of
    // frame 1 and FixedUpdate of frame 2. Its Start then comes ahead of every Update of frame 2.
    EXPECT_EQ(g_events, (Events{"a.FixedUpdate@1", "a.Update@1", "b.Awake@1", "b.OnEnable@1",
                                "a.LateUpdate@1", "a.FixedUpdate@2", "b.Start@2", "a.Update@2", "b.Update@2",
                                "a.LateUpdate@2", "b.LateUpdate@2"}));
}

TEST_F(LifecycleTest, NoUpdatesForDisabledComponentOrInactiveObject) {
    SceneObject* parent = SceneObject::Create("P");
    SceneObject* child = SceneObject::Create("C", parent);
    auto* a = parent->AddComponent<Recorder>("a");
    child->AddComponent<Recorder>("c");
    a->SetEnabled(false);
    parent->SetActive(false);  // the child becomes inactive in the hierarchy
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    g_events.clear();
    frames.Step(3);
    EXPECT_TRUE(g_events.empty());

    parent->SetActive(true);
    // Only c is enabled here. Component a was switched off by itself, so making its object active
    // again does not wake it. Three silent frames have passed, hence @3.
    EXPECT_EQ(g_events, (Events{"c.OnEnable@3"}));
    g_events.clear();
    frames.Step();
    EXPECT_EQ(g_events, (Events{"c.Start@3", "c.Update@3", "c.LateUpdate@3"}));

    // Start waits until the component is enabled.
    g_events.clear();
    a->SetEnabled(true);
    frames.Step();
    // The fixed step reaches c alone, as a has not started at that point. After its Start, a takes
    // its place ahead of c again.
    EXPECT_EQ(g_events, (Events{"a.OnEnable@4", "c.FixedUpdate@4", "a.Start@4", "a.Update@4", "c.Update@4",
                                "a.LateUpdate@4", "c.LateUpdate@4"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectDestroysItsChildrenAndImmediateIsAtOnce) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* kid = SceneObject::Create("Kid", root);
    // The grandchild's recorder is added before its parent's, so the parent-first order checked
    // below must come from the hierarchy and not from the order of adding.
    SceneObject::Create("Grandkid", kid)->AddComponent<Recorder>("g");
    kid->AddComponent<Recorder>("k");
    Ref<SceneObject> grand(kid->Find("Grandkid"));
    ASSERT_TRUE(grand);
    g_events.clear();

    DestroyImmediate(kid);
    // All of the subtree is disabled before any of it is destroyed, so no OnDestroy runs while
    // another part is still enabled.
    EXPECT_EQ(g_events, (Events{"k.OnDisable@0", "g.OnDisable@0", "k.OnDestroy@0", "g.OnDestroy@0"}));
    EXPECT_FALSE(grand);
    EXPECT_EQ(root->childCount(), 0);
    frames.Step();  // frees the memory
    // Only the root is left; the child and grandchild are no longer counted.
    EXPECT_EQ(Scene::Active().objectCount(), 1u);
}

TEST_F(LifecycleTest, ThrowingCallbacksAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom in update"); }
    };
    testsupport::LogCapture log;
    // The throwing object is created ahead of the recorder, so the recorder's full set of
    // callbacks shows that the exception did not cut the frame short.
    SceneObject::Create("T")->AddComponent<Thrower>();
    SceneObject::Create("R")->AddComponent<Recorder>("r");
    g_events.clear();
    frames.Step();
    EXPECT_TRUE(log.Contains("boom in update"));
    auto entries = log.Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(g_events, (Events{"r.Start@0", "r.Update@0", "r.LateUpdate@0"}));
}

TEST_F(LifecycleTest, PauseAndFocusReachActiveComponents) {
    SceneObject::Create("A")->AddComponent<Recorder>("a");
    SceneObject* b = SceneObject::Create("B");
    b->AddComponent<Recorder>("b");
    // Switched off before the list is cleared, so its OnDisable does not appear, and neither event
    // may reach it afterwards.
    b->SetActive(false);
    g_events.clear();
    Player::SetApplicationPause(true);
    Player::SetApplicationFocus(false);
    EXPECT_EQ(g_events, (Events{"a.Pause@0", "a.Blur@0"}));
    EXPECT_TRUE(Player::isPaused());
    EXPECT_FALSE(Player::isFocused());
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTime) {
    struct Counter : Behaviour {
        int fixed = 0;
        float seenDelta = 0;
        void FixedUpdate() override {
            ++fixed;
            // Inside a fixed step the delta is the fixed 0.02 s, even though the frame around it
            // lasts 0.05 s.
            seenDelta = Time::deltaTime();
        }
    };
    auto* c = SceneObject::Create("C")->AddComponent<Counter>();
    frames.Step();  // starts it; the first frame's fixed steps ran before Start
    c->fixed = 0;
    frames.Step(1, 0.05f);  // 0.05 + nothing carried: 2 steps, 0.01 left
    EXPECT_EQ(c->fixed, 2);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
    frames.Step(1, 0.01f);  // 0.02 accumulated: 1 step
    EXPECT_EQ(c->fixed, 3);
    Time::SetTimeScale(0.5f);
    frames.Step(1, 0.04f);  // scaled 0.02
    EXPECT_EQ(c->fixed, 4);
    // Outside the fixed steps the delta is the frame's own again: 0.04 s at half speed gives 0.02
    // s, while the unscaled one keeps 0.04 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.04f);
}

TEST_F(LifecycleTest, ClocksAdvanceAfterTheFrame) {
    float seenTime = -1, seenDelta = -1;
    // The pointers are filled in after AddComponent returns, so they may be used from Update on
    // but not in Awake.
    struct Probe : Behaviour {
        float* t;
        float* d;
        void Update() override {
            *t = Time::time();
            *d = Time::deltaTime();
        }
    };
    auto* p = SceneObject::Create("P")->AddComponent<Probe>();
    p->t = &seenTime;
    p->d = &seenDelta;
    // The third Update still sees the time of two finished frames, 0.2 s. The third tenth is added
    // once that frame is over, so reading the clock afterwards gives 0.3 s.
    frames.Step(3, 0.1f);
    EXPECT_NEAR(seenTime, 0.2f, 1e-6);
    EXPECT_NEAR(seenDelta, 0.1f, 1e-6);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.3f, 1e-6);
    EXPECT_EQ(Time::frameCount(), 3);
    // At scale zero the game clock stands still at 0.3 s, while the unscaled and real clocks go on
    // to 0.4 s.
    Time::SetTimeScale(0);
    frames.Step(1, 0.1f);
    EXPECT_NEAR(Time::time(), 0.3f, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.4f, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.4f, 1e-6);
}

// A frame far longer than the cap counts as the cap for the game's clocks
// (so it runs a bounded number of fixed steps, not millions), while real
// time counts all of it. The smoothed frame time follows a hitch only part
// of the way.
TEST_F(LifecycleTest, ALongFrameIsCappedAndTheSmoothedTimeDampsAHitch) {
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = SceneObject::Create("C")->AddComponent<Counter>();
    frames.Step(1, 0.02f);
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.02f) << "the first frame's own time";
    c->fixed = 0;
    frames.Step(1, 1e7f);
    EXPECT_FLOAT_EQ(Time::maximumDeltaTime(), 1.0f / 3);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3, 1e-6);
    // A third of a second holds 16 whole steps of 0.02 s; the bound of 17 leaves room for one more
    // from carried time.
    EXPECT_LE(c->fixed, 17);
    EXPECT_NEAR(Time::time(), 0.02 + 1.0 / 3, 1e-5);
    EXPECT_NEAR(Time::realtimeSinceStartupAsDouble(), 0.02 + 1e7, 1);

    Time::SetMaximumDeltaTime(2.0f);
    // Sixty even frames let the smoothed value settle back to 0.02 s after the long frame, so the
    // next hitch is measured from a known start.
    for (int i = 0; i < 60; ++i) frames.Step(1, 0.02f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-5);
    frames.Step(1, 0.3f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.3f, 1e-6);
    // The value moves a fifth of the way towards the new frame time: 0.02 + 0.28 * 0.2 = 0.076 s,
    // far below the 0.3 s the frame took.
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f + 0.28f * 0.2f, 1e-5);
}

}  // namespace
