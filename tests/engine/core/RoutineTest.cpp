/*
 * Checks when coroutine routines resume within a frame and what ends them. Host writes a tagged
 * frame number into its log from Update and LateUpdate, and the routines write into the same log
 * through Mark, so one vector shows the order of both. The test body starts a routine, steps the
 * frame driver and compares the log or a counter. Pointers handed to routines refer to locals of
 * the test or to the fixture's host, which must outlive the routine's use of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

struct Host : Behaviour {
    std::vector<std::string> log;
    void Update() override { log.push_back("U" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { log.push_back("L" + std::to_string(Time::frameCount())); }
    void Mark(const std::string& s) { log.push_back(s + std::to_string(Time::frameCount())); }
};

class RoutineTest : public ::testing::Test {
protected:
    // Each step is 0.1 s. Declared before host, so the driver exists by the time the object is
    // created.
    testsupport::FrameDriver frames{0.1f};
    // A raw pointer: tests that destroy the object do not touch host afterwards.
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
};

using Log = std::vector<std::string>;

Routine Frames(Host* h) {
    h->Mark("a");
    co_await NextFrame();
    h->Mark("b");
    co_await WaitForEndOfFrame();
    h->Mark("e");
    co_await NextFrame();
    h->Mark("c");
}

TEST_F(RoutineTest, RunsAtOnceThenAfterUpdateAndAtEndOfFrame) {
    frames.Step();  // frame 0: Start
    host->log.clear();
    host->StartRoutine(Frames(host));
    // The body runs up to its first co_await inside StartRoutine. Frame 0 is over, so the count
    // already reads 1.
    EXPECT_EQ(host->log, (Log{"a1"}));
    frames.Step(2);
    // NextFrame resumes between Update and LateUpdate, the end-of-frame wait after LateUpdate.
    // Awaiting NextFrame at the end of frame 1 therefore resumes in frame 2.
    EXPECT_EQ(host->log, (Log{"a1", "U1", "b1", "L1", "e1", "U2", "c2", "L2"}));
}

Routine Seconds(Host* h, float s, bool real) {
    if (real)
        co_await WaitForSecondsRealtime(s);
    else
        co_await WaitForSeconds(s);
    h->Mark("done");
}

TEST_F(RoutineTest, WaitsScaledAndRealSeconds) {
    host->StartRoutine(Seconds(host, 0.3f, false));
    frames.Step(3);  // times 0, 0.1, 0.2
    EXPECT_EQ(host->log.back(), "L2");
    frames.Step();  // time 0.3
    EXPECT_EQ(host->log, (Log{"U0", "L0", "U1", "L1", "U2", "L2", "U3", "done3", "L3"}));

    // At half speed scaled time lags; real time does not.
    host->log.clear();
    // The waits below start at frame 4. Real time gains 0.1 s a frame and reaches 0.2 s at frame
    // 6; scaled time gains 0.05 s and needs until frame 8.
    Time::SetTimeScale(0.5f);
    host->StartRoutine(Seconds(host, 0.2f, false));
    host->StartRoutine(Seconds(host, 0.2f, true));
    frames.Step(2);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "done5"), 0);
    frames.Step();
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "done6"), 1);  // the real one
    frames.Step(2);
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "done8"), 1);  // the scaled one
}

Routine Child(Host* h, int frames) {
    h->Mark("child");
    // With frames at 0 the loop never suspends, so the child ends inside the caller's co_await.
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    h->Mark("childEnd");
}

Routine Parent(Host* h, bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    h->Mark("flag");
    co_await Child(h, 2);
    h->Mark("after");
    co_await Child(h, 0);  // finishes at once: no wait
    h->Mark("sync");
}

TEST_F(RoutineTest, WaitsForConditionAndAnotherRoutine) {
    bool flag = false;
    frames.Step();
    host->log.clear();
    host->StartRoutine(Parent(host, &flag));
    frames.Step(2);
    EXPECT_EQ(host->log, (Log{"U1", "L1", "U2", "L2"}));
    flag = true;
    host->log.clear();
    frames.Step(3);
    // The child's two waits end in frame 5. The parent goes on in that same frame, and the second
    // child and "sync" follow without another frame passing.
    EXPECT_EQ(host->log, (Log{"U3", "flag3", "child3", "L3", "U4", "L4", "U5", "childEnd5", "after5",
                              "child5", "childEnd5", "sync5", "L5"}));
}

Routine Forever(Host* h, int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

Routine AwaitHandle(Host* h, RoutineHandle other) {
    co_await other;
    h->Mark("otherDone");
}

TEST_F(RoutineTest, StopsWithOwnerAndOnRequestNotWhenDisabled) {
    int count = 0;
    RoutineHandle rh = host->StartRoutine(Forever(host, &count));
    EXPECT_TRUE(rh.IsRunning());
    frames.Step(2);
    // One count from the start itself and one from each of the two frames.
    EXPECT_EQ(count, 3);

    host->SetEnabled(false);  // keeps running
    frames.Step();
    EXPECT_EQ(count, 4);
    host->SetEnabled(true);

    SceneObject* waiterObj = SceneObject::Create("Waiter");
    auto* waiter = waiterObj->AddComponent<Host>();
    waiter->StartRoutine(AwaitHandle(waiter, rh));

    host->sceneObject()->SetActive(false);  // stops
    EXPECT_FALSE(rh.IsRunning());
    frames.Step(2);
    EXPECT_EQ(count, 4);
    // Stopping a routine also releases whoever awaits its handle: the waiter resumes in frame 3,
    // the first one stepped after the stop.
    EXPECT_NE(std::find(waiter->log.begin(), waiter->log.end(), "otherDone3"), waiter->log.end());

    // Not started on an inactive object.
    testsupport::LogCapture log;
    // The refused start gives a handle that tests false and runs none of the body; otherwise the
    // count of 5 below would be 6.
    EXPECT_FALSE(host->StartRoutine(Forever(host, &count)));
    EXPECT_TRUE(log.Contains("inactive"));

    host->sceneObject()->SetActive(true);
    RoutineHandle again = host->StartRoutine(Forever(host, &count));
    EXPECT_EQ(count, 5);
    host->StopRoutine(again);
    frames.Step();
    EXPECT_EQ(count, 5);

    host->StartRoutine(Forever(host, &count));
    host->StartRoutine(Forever(host, &count));
    // Both routines run side by side on one owner, each adding one at its start. After Destroy
    // neither may count again.
    EXPECT_EQ(count, 7);
    Destroy(host->sceneObject());
    frames.Step(2);
    EXPECT_EQ(count, 7);
}

Routine DestroysOwnObject(Host* h, bool* finishedStep, bool* resumedAfter) {
    co_await NextFrame();
    // The owner goes away while its routine is on the stack, so the coroutine's state has to last
    // until the next co_await, where it ends for good.
    DestroyImmediate(h->sceneObject());
    *finishedStep = true;  // the current step still finishes
    co_await NextFrame();
    *resumedAfter = true;
}

Routine Throws(Host* h) {
    // Waiting first makes the exception surface inside a frame step and not out of StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
}

TEST_F(RoutineTest, SelfDestroyFinishesStepAndThrowsAreLogged) {
    bool finished = false, resumed = false;
    host->StartRoutine(DestroysOwnObject(host, &finished, &resumed));
    testsupport::LogCapture log;
    auto* other = SceneObject::Create("Other")->AddComponent<Host>();
    other->StartRoutine(Throws(other));
    frames.Step(3);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(log.Contains("routine failed"));
}

}  // namespace

namespace {

Routine WaitsOnSelfDestroyingCondition(Host* h, int* calls) {
    co_await WaitUntil([h, calls] {
        // The second poll destroys the owner from within the condition, so the lambda and its
        // captures must survive until it returns. The count stays at 2 because no later frame
        // polls it again.
        if (++*calls == 2) DestroyImmediate(h->sceneObject());
        return false;
    });
}

TEST_F(RoutineTest, ConditionThatStopsItsOwnRoutineIsSafe) {
    int calls = 0;
    host->StartRoutine(WaitsOnSelfDestroyingCondition(host, &calls));
    frames.Step(3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
