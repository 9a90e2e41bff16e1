/*
 * Checks delayed calls: DelayCallMgr queues an action on a scaled or an unscaled list, and
 * DelayCallList counts the time down and runs what is due. The manager tests let time pass by
 * stepping a FrameDriver, while the list tests call Update directly with a chosen step. The
 * manager is enabled while work is queued and disabled once both lists are empty. Within a list
 * newer items run first, and several tests depend on that order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "foundation/events/DelayCallList.h"
#include "foundation/events/DelayCallMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::DelayCallList;
using client::DelayCallMgr;

namespace {

class DelayCallMgrTest : public ::testing::Test {
protected:
    // Rebuilt for each test, so a test starts in a scene of its own with a frame time of 0.02 s.
    testsupport::FrameDriver frames{0.02f};
};

// Frames until `ran` becomes true, at most `max`.
int FramesUntil(testsupport::FrameDriver& f, const bool& ran, int max = 100) {
    // `ran` is a reference to the flag the delayed action sets, so it can change during Step. The
    // count starts at 1, and -1 means the action did not run within `max` frames.
    for (int i = 1; i <= max; ++i) {
        f.Step();
        if (ran) return i;
    }
    return -1;
}

}  // namespace

TEST_F(DelayCallMgrTest, ZeroDelayRunsInsideCallAndMissingActionDoesNothing) {
    int runs = 0;
    // Delays of zero or less skip the queue: the action has run by the time Call returns, on
    // either list.
    DelayCallMgr::Call([&] { ++runs; }, 0.0f);
    DelayCallMgr::Call([&] { ++runs; }, -1.0f, false);
    EXPECT_EQ(runs, 2);

    DelayCallMgr* mgr = DelayCallMgr::GetInstance();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->sceneObject()->name(), "DelayCallMgr");
    EXPECT_FALSE(mgr->enabled());
    // A null action must neither be queued nor wake the manager, with or without a tag.
    DelayCallMgr::Call(nullptr, 1.0f);
    DelayCallMgr::Call(std::string("t"), nullptr, 1.0f, false);
    EXPECT_FALSE(mgr->enabled());
    EXPECT_EQ(mgr->scaledList().count() + mgr->unscaledList().count(), 0u);
    EXPECT_EQ(DelayCallMgr::GetInstance(), mgr);
}

TEST_F(DelayCallMgrTest, FiveFrameTimesRunAboutFiveFramesLaterOnEachList) {
    // The delay is 5 * 0.02 = 0.1 s. Since 0.02 has no exact binary form, a tiny remainder may be
    // left after the fifth frame, so a sixth is allowed. At time scale 0 the scaled list stands
    // still while the unscaled one keeps counting.
    struct Case {
        bool scaled;
        float timeScale;
        int minFrames, maxFrames;  // -1: never within 100 frames
    };
    const Case cases[] = {{true, 1.0f, 5, 6}, {false, 1.0f, 5, 6}, {false, 0.0f, 5, 6}, {true, 0.0f, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scaled ? "scaled" : "unscaled") + " at scale " +
                     std::to_string(c.timeScale));
        // Drops whatever an earlier case left queued, so that the enabled checks below concern
        // this case alone.
        DelayCallMgr::Clear();
        engine::Time::SetTimeScale(c.timeScale);
        bool ran = false;
        DelayCallMgr::Call([&] { ran = true; }, 5 * frames.dt(), c.scaled);
        EXPECT_TRUE(DelayCallMgr::GetInstance()->enabled());
        int n = FramesUntil(frames, ran);
        if (c.minFrames < 0) {
            EXPECT_EQ(n, -1);
        } else {
            EXPECT_GE(n, c.minFrames);
            EXPECT_LE(n, c.maxFrames);
            // Idle again once both lists are empty.
            EXPECT_FALSE(DelayCallMgr::GetInstance()->enabled());
        }
    }
    // The time scale is global, and the last case leaves it at 0; it is put back for the tests
    // that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(DelayCallMgrTest, ItemReachingExactlyZeroRunsOnceAndIsGone) {
    // 0.25 and 0.5 are exact in binary, so the remaining time goes 0.5, 0.25, 0 without rounding.
    // An item is due at exactly zero, not just below it.
    frames.SetDt(0.25f);
    int runs = 0;
    DelayCallMgr::Call([&] { ++runs; }, 0.5f);
    frames.Step();
    EXPECT_EQ(runs, 0);
    frames.Step();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DelayCallMgr::GetInstance()->scaledList().count(), 0u);
    frames.Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayCallMgrTest, CancelRemovesTaggedOrUntaggedItemsOfBothLists) {
    std::vector<std::string> ran;
    DelayCallMgr::Call(
        std::string("a"), [&] { ran.push_back("a-scaled"); }, 0.1f, true);
    DelayCallMgr::Call(
        std::string("a"), [&] { ran.push_back("a-unscaled"); }, 0.1f, false);
    DelayCallMgr::Call([&] { ran.push_back("none-scaled"); }, 0.1f, true);
    DelayCallMgr::Call([&] { ran.push_back("none-unscaled"); }, 0.1f, false);
    DelayCallMgr::Call(
        std::string("b"), [&] { ran.push_back("b"); }, 0.1f, true);

    // An empty tag removes the untagged items and does not act as a wildcard; "b" and, until the
    // next call, "a" stay queued.
    DelayCallMgr::Cancel(std::nullopt);
    DelayCallMgr::Cancel(std::string("a"));
    frames.Step(10);
    EXPECT_EQ(ran, std::vector<std::string>{"b"});
}

TEST_F(DelayCallMgrTest, ClearEmptiesBothListsAndDisables) {
    int runs = 0;
    DelayCallMgr::Call([&] { ++runs; }, 0.1f, true);
    DelayCallMgr::Call([&] { ++runs; }, 0.1f, false);
    DelayCallMgr::Clear();
    EXPECT_FALSE(DelayCallMgr::GetInstance()->enabled());
    frames.Step(10);
    EXPECT_EQ(runs, 0);
}

// The throwing item is newer than "older" and so runs before it in the same list. That "older" and
// the item on the other list still run shows that the exception ends neither the pass nor the
// frame.
TEST_F(DelayCallMgrTest, ThrowingActionIsLoggedOnceAndDoesNotBlockTheOthers) {
    testsupport::LogCapture log;
    std::vector<std::string> ran;
    int throws = 0;
    DelayCallMgr::Call([&] { ran.push_back("older"); }, 0.01f, true);
    DelayCallMgr::Call(
        [&] {
            ++throws;
            throw std::runtime_error("boom");
        },
        0.01f, true);
    DelayCallMgr::Call([&] { ran.push_back("unscaled"); }, 0.01f, false);
    // The delays of 0.01 s are shorter than one frame of 0.02 s, so the three items are due in
    // this step.
    frames.Step();
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"older", "unscaled"}));
    EXPECT_TRUE(log.Contains("boom"));
    // The item that threw must already be off its list; otherwise it would throw again in these
    // frames and keep the manager enabled.
    frames.Step(5);
    EXPECT_EQ(throws, 1);
    EXPECT_FALSE(DelayCallMgr::GetInstance()->enabled());
}

TEST_F(DelayCallMgrTest, NewInstanceAfterTheSceneIsReplaced) {
    // Left pending on purpose, to check that it does not reach the manager of the next scene.
    DelayCallMgr::Call([] {}, 5.0f);
    testsupport::FrameDriver fresh;  // a new scene: the old object is gone
    bool ran = false;
    DelayCallMgr::Call([&] { ran = true; }, 0.01f);
    DelayCallMgr* second = DelayCallMgr::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->enabled());
    // One item, the new one: the 5 s call went away with the old manager.
    EXPECT_EQ(second->scaledList().count(), 1u);
    fresh.Step();
    EXPECT_TRUE(ran);
}

// The list on its own: order and changes made by running actions.
TEST(DelayCallList, DueItemsRunNewestFirstAndItemsAddedDuringAPassWait) {
    DelayCallList list;
    std::vector<std::string> ran;
    list.Invoke([&] { ran.push_back("first"); }, 0.1f);
    list.Invoke(
        [&] {
            ran.push_back("second");
            // 0.01 s is shorter than the step of 0.1 s now being processed, so the item would be
            // due at once if this pass counted it. It has to wait for the next Update.
            list.Invoke([&] { ran.push_back("added"); }, 0.01f);
        },
        0.1f);
    list.Invoke(nullptr, 0.1f);  // ignored
    EXPECT_EQ(list.count(), 2u);
    list.Update(0.1f);
    EXPECT_EQ(ran, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(list.count(), 1u);
    // lastStep reports the time passed to the latest Update.
    EXPECT_FLOAT_EQ(list.lastStep(), 0.1f);
    list.Update(0.02f);
    EXPECT_EQ(ran.back(), "added");
    EXPECT_EQ(list.count(), 0u);
}

// The remover is added last and therefore runs first, while "tagged" is due in the same pass and
// still waiting. Removing it at that moment must keep it from running and must not upset the loop
// over the list.
TEST(DelayCallList, RemovalsFromARunningActionAreSkipped) {
    struct Case {
        const char* name;
        bool clear;
    };
    for (Case c : {Case{"RemoveAll", false}, Case{"Clear", true}}) {
        SCOPED_TRACE(c.name);
        DelayCallList list;
        std::vector<std::string> ran;
        list.Invoke(
            std::string("t"), [&] { ran.push_back("tagged"); }, 0.1f);
        list.Invoke([&] { ran.push_back("untagged"); }, 0.5f);
        list.Invoke(
            [&] {
                ran.push_back("remover");
                if (c.clear)
                    list.Clear();
                else
                    list.RemoveAll(std::string("t"));
            },
            0.1f);
        list.Update(0.1f);
        EXPECT_EQ(ran, std::vector<std::string>{"remover"});
        // RemoveAll takes the tagged item and leaves "untagged", which still has 0.5 - 0.1 = 0.4 s
        // to go; Clear leaves nothing. The remover itself is gone in both cases.
        EXPECT_EQ(list.count(), c.clear ? 0u : 1u);
    }
}
