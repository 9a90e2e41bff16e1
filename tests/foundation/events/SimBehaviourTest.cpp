/*
 * Tests behaviours that are plain C++ objects, run by a SimBehaviourHost component which passes
 * them its frame callbacks. A recording behaviour notes each callback by name, so the lists show
 * both which ones ran and in what order. Adding a behaviour wakes and activates it at once, while
 * begin, tick and late tick wait for the frame driver. The later tests cover what disturbs that
 * walk: exceptions, coroutines, removal from inside a tick and a deferred start.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/SimBehaviour.h"
#include "foundation/events/SimBehaviourHost.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::SimBehaviour;
using client::SimBehaviourHost;
using client::SimRoutine;

namespace {

struct Recorder : SimBehaviour {
    std::vector<std::string> calls;
    bool throwOnTick = false;
    void OnWake() override { calls.push_back("wake"); }
    void OnBegin() override { calls.push_back("begin"); }
    void OnTick() override {
        // Recorded before the throw, so a failing tick still appears in the list.
        calls.push_back("tick");
        if (throwOnTick) throw std::runtime_error("tick broke");
    }
    void OnLateTick() override { calls.push_back("late"); }
    void OnActivate() override { calls.push_back("on"); }
    void OnDeactivate() override { calls.push_back("off"); }
    void OnRemove() override {
        // Overriding replaces the base version, so it is called explicitly to keep its own removal
        // work.
        SimBehaviour::OnRemove();
        calls.push_back("remove");
    }
};

using Calls = std::vector<std::string>;

class SimBehaviourTest : public ::testing::Test {
protected:
    SimBehaviourTest() {
        auto* obj = engine::SceneObject::Create("HostObj");
        host = obj->AddComponent<SimBehaviourHost>();
    }
    testsupport::FrameDriver frames;
    // Set in the constructor body, which runs after the members are built, so the frame driver
    // exists before the host is created.
    SimBehaviourHost* host;
};

TEST_F(SimBehaviourTest, CallbacksFrameByFrame) {
    auto b = host->AddSimBehaviour<Recorder>();
    ASSERT_TRUE(b);
    // Both calls happen inside AddSimBehaviour. Begin is left for the first frame.
    EXPECT_EQ(b->calls, (Calls{"wake", "on"}));
    EXPECT_EQ(b->hostObject(), host->sceneObject());
    EXPECT_TRUE(b->enabled());
    frames.Step();
    EXPECT_EQ(b->calls, (Calls{"wake", "on", "begin", "tick", "late"}));
    frames.Step();
    // Begin is not repeated: the second frame adds only a tick and a late tick.
    EXPECT_EQ(b->calls, (Calls{"wake", "on", "begin", "tick", "late", "tick", "late"}));
    EXPECT_EQ(host->GetSimBehaviour<Recorder>(), b);
    EXPECT_EQ(SimBehaviourHost::Get(host->sceneObject()), host);
}

TEST_F(SimBehaviourTest, DisabledBehavioursGetNothingAndTheirDelayedCallsWait) {
    auto b = host->AddSimBehaviour<Recorder>();
    int fired = 0;
    // The behaviour is disabled right after this, before any frame runs, so the delay must not
    // fire however many frames pass.
    b->Invoke([&] { ++fired; }, 0.05f);
    b->SetEnabled(false);
    b->SetEnabled(false);  // the same value: nothing
    b->calls.clear();
    frames.Step(10);
    EXPECT_EQ(b->calls, Calls{});
    EXPECT_EQ(fired, 0);
    b->SetEnabled(true);
    frames.Step(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(b->calls.front(), "on");
    // Begin had not run yet when the behaviour was disabled, so it was held back and follows the
    // activation.
    EXPECT_EQ(b->calls[1], "begin");
}

TEST_F(SimBehaviourTest, AddingTheSameBehaviourTwiceIsRefused) {
    testsupport::LogCapture log;
    auto b = std::make_shared<Recorder>();
    EXPECT_EQ(host->AddSimBehaviour(b), b);
    // The refused second add returns null, and the host keeps its single record.
    EXPECT_EQ(host->AddSimBehaviour(b), nullptr);
    EXPECT_TRUE(log.Contains("AddMonoBhvSim: Add the same scrip"));
    EXPECT_EQ(host->count(), 1u);
}

TEST_F(SimBehaviourTest, AThrowingBehaviourIsLoggedAndTheOthersGoOn) {
    testsupport::LogCapture log;
    // Added before the good one, so its exception is thrown while the other's tick in that frame
    // is still to come.
    auto bad = host->AddSimBehaviour<Recorder>();
    auto good = host->AddSimBehaviour<Recorder>();
    bad->throwOnTick = true;
    frames.Step(3);
    EXPECT_EQ(std::count(good->calls.begin(), good->calls.end(), "tick"), 3);
    EXPECT_EQ(std::count(good->calls.begin(), good->calls.end(), "late"), 3);
    EXPECT_EQ(std::count(bad->calls.begin(), bad->calls.end(), "begin"), 1);
    // One entry per frame: the failing behaviour stays registered and is ticked again each time.
    EXPECT_EQ(log.Count("tick broke"), 3u);
}

// The counter is held by reference across suspensions, so it must outlive the routine. With fail
// set, the throw comes after the second increment, which leaves the count at 2.
SimRoutine Counter(int& steps, bool fail) {
    for (int i = 0; i < 3; ++i) {
        ++steps;
        if (fail && i == 1) throw std::runtime_error("routine broke");
        co_yield 5.0f;  // a wait of seconds still advances next frame
    }
}

TEST_F(SimBehaviourTest, RoutinesAdvanceOneStepPerFrameAndFailuresAreLogged) {
    testsupport::LogCapture log;
    auto b = host->AddSimBehaviour<Recorder>();
    int steps = 0, failing = 0;
    b->StartRoutine(Counter(steps, false));
    b->StartRoutine(Counter(failing, true));
    frames.Step();
    EXPECT_EQ(steps, 1);
    frames.Step();
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(failing, 2);
    EXPECT_TRUE(log.Contains("routine broke"));
    // Five more frames add just one step, since the loop ends after three. The failed routine is
    // not resumed and stays at 2.
    frames.Step(5);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(failing, 2);
    b->StartRoutine(Counter(steps, false));
    // Stopped before any frame, so the count staying at 3 also shows that starting a routine does
    // not run its first step at once.
    b->StopAllRoutines();
    frames.Step();
    EXPECT_EQ(steps, 3);
}

struct SelfDestroyer : Recorder {
    void OnTick() override {
        Recorder::OnTick();
        DestroySelf();
    }
};

TEST_F(SimBehaviourTest, DestroySelfDuringTheWalkSkipsOnlyThatRecord) {
    auto first = host->AddSimBehaviour<SelfDestroyer>();
    auto second = host->AddSimBehaviour<Recorder>();
    frames.Step(2);
    EXPECT_TRUE(first->isDestroy());
    EXPECT_FALSE(first->enabled());
    // There is no "late" after the tick, because the behaviour is already destroyed when the late
    // walk comes. Deactivation precedes removal.
    EXPECT_EQ(first->calls, (Calls{"wake", "on", "begin", "tick", "off", "remove"}));
    // Removing the first record in mid-walk must not make the walk skip its neighbour, which ticks
    // in both frames.
    EXPECT_EQ(std::count(second->calls.begin(), second->calls.end(), "tick"), 2);
    EXPECT_EQ(host->count(), 1u);
}

TEST_F(SimBehaviourTest, DeferredStartRunsBeginFromTheStarterOnce) {
    testsupport::LogCapture log;
    // The true asks for begin to be run by the starter instead of the host's own frame.
    auto b = host->AddSimBehaviour<Recorder>(true);
    SimBehaviourHost::SimBehaviourStarter::Queue([] { throw std::runtime_error("action broke"); });
    bool later = false;
    SimBehaviourHost::SimBehaviourStarter::Queue([&] { later = true; });
    ASSERT_TRUE(SimBehaviourHost::SimBehaviourStarter::start_game_obj);
    EXPECT_EQ(SimBehaviourHost::SimBehaviourStarter::start_game_obj->name(), "start_game_obj");
    frames.Step();
    // Begin still comes before the first tick and appears only once, although the starter ran it.
    EXPECT_EQ(b->calls, (Calls{"wake", "on", "begin", "tick", "late"}));
    EXPECT_TRUE(log.Contains("action broke"));
    // Queued after the throwing action, so this shows that one failure does not end the queue.
    EXPECT_TRUE(later);
    // The starter component has gone; the object stays and takes the next one.
    frames.Step();
    auto* obj = SimBehaviourHost::SimBehaviourStarter::start_game_obj.Get();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->GetComponent<SimBehaviourHost::SimBehaviourStarter>(), nullptr);
    bool again = false;
    SimBehaviourHost::SimBehaviourStarter::Queue([&] { again = true; });
    frames.Step();
    EXPECT_TRUE(again);
}

}  // namespace
