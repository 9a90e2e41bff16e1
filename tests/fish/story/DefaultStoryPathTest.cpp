// The mover of a story path with children: it carries "Child_Path" along
// the formation curve without turning it, slows while the freeze is on,
// and marks its path done at the curve's end.
#include <gtest/gtest.h>

#include "StoryFixture.h"

namespace client::fishtest {
namespace {

using DefaultStoryPathTest = StoryTest;

// Each test loads a short story record under its own id, creates the story, steps frames and looks
// at the state of its first path. Two flags are followed there, one for the curve and one for the
// queues, and the tests show that the story goes away only once both are settled. The nested path
// held here gives the tested path a child to carry.
const std::string kChild = "<path id=\"fs_ring\"/>";

// The reference points into the live story, so it must not be used once the story has ended. The
// story must have at least one path.
const StoryPathObject& Top(const StoryMachine* m) {
    return *m->storyObject()->pathObjList.items[0].second;
}

TEST_F(DefaultStoryPathTest, TheFreezeSlowsTheChildrenAndItsEndRestoresThem) {
    Load(Array(40, {}, "<path id=\"fs_long\" speed=\"3\">" + kChild + "</path>"));
    StoryMachine* m = stories().CreateStory(40, 100, false, std::nullopt);
    Frame(20);
    DefaultStoryPath* mover = Top(m).mover.Get();
    ASSERT_NE(mover, nullptr);
    // The formation path's own speed replaces the record's.
    EXPECT_FLOAT_EQ(mover->pathCtrler().speed, 1);
    // Progress is measured over equal runs of 10 frames, frozen and then free, so the ratio of the
    // two distances is the ratio of the speeds. At factor 0.05 the frozen run covers what half a
    // free frame would.
    const float before = mover->pathCtrler().progress;
    EventDispatcher::instance().DispatchEvent("ICE_BUFF_FROZEN_STATE", {Value(true)});
    EXPECT_FLOAT_EQ(mover->pathCtrler().GetSpeedFactor(), 0.05f);
    Frame(10);
    const float frozen = mover->pathCtrler().progress - before;
    EventDispatcher::instance().DispatchEvent("ICE_BUFF_FROZEN_STATE", {Value(false)});
    EXPECT_FLOAT_EQ(mover->pathCtrler().GetSpeedFactor(), 1);
    const float after = mover->pathCtrler().progress;
    Frame(10);
    EXPECT_NEAR(frozen / (mover->pathCtrler().progress - after), 0.05f, 0.005f);
}

TEST_F(DefaultStoryPathTest, AClosedPathIsDoneAtOnceAndNeverFinishes) {
    Load(Array(41, {},
               "<path id=\"fs_ring\">" + kChild + "<queue fish=\"1\" delay=\"0\" offset=\"0\"/></path>"));
    StoryMachine* m = stories().CreateStory(41, 100, false, std::nullopt);
    Frame();
    // Both flags are up after one frame although the path has a queue, while the mover itself is
    // still unfinished 400 frames later.
    EXPECT_TRUE(Top(m).isAllQueueFinish);
    EXPECT_TRUE(Top(m).isFinish);
    Frame(400);
    DefaultStoryPath* mover = Top(m).mover.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_FALSE(mover->isFinish());
    // Round and round, never turning.
    EXPECT_EQ(Top(m).pathRunnerGo->transform().localRotation(), engine::Quaternion::identity);
    // The distance from the origin shows that the runner really was moved, so the unchanged
    // rotation means something.
    EXPECT_GT(Top(m).pathRunnerGo->transform().localPosition().magnitude(), 10);
}

TEST_F(DefaultStoryPathTest, AtTheCurvesEndAPathWithoutQueuesEndsTheStory) {
    Load(Array(42, {}, "<path id=\"fs_line\">" + kChild + "</path>"));
    // The Ref turns null when the story is destroyed, which a raw pointer could not show.
    engine::Ref<StoryMachine> m = stories().CreateStory(42, 100, false, std::nullopt);
    Frame(60);
    ASSERT_TRUE(m);
    EXPECT_FALSE(Top(m.Get()).isFinish);
    FramesUntil([&] { return !m; }, 100);
    EXPECT_FALSE(m);
}

TEST_F(DefaultStoryPathTest, AtTheCurvesEndAPathWithQueuesWaitsForItsFish) {
    Load(Array(43, {},
               "<path id=\"fs_line\">" + kChild + "<queue fish=\"1\" delay=\"2\" offset=\"0\"/></path>"));
    engine::Ref<StoryMachine> m = stories().CreateStory(43, 100, false, std::nullopt);
    Frame(90);
    ASSERT_TRUE(m);
    // The curve is done here while the queue still waits out its delay, so the two flags are seen
    // apart and the story must stay.
    EXPECT_TRUE(Top(m.Get()).isFinish);
    EXPECT_FALSE(Top(m.Get()).isAllQueueFinish);
    EXPECT_TRUE(Top(m.Get()).mover->isFinish());
    // The queue's fish comes at 2 s and swims its 1.5 s; then the story ends.
    FramesUntil([&] { return !m; }, 300);
    EXPECT_FALSE(m);
    EXPECT_EQ(Failures(), "");
}

TEST_F(DefaultStoryPathTest, AMissingFormationPathMovesNothingAndCountsAsDone) {
    // The second path has a queue and keeps the story running; a finished path without queues
    // would end it, as in the test for story 42.
    Load(Array(44, {},
               "<path id=\"nowhere\">" + kChild +
                   "</path><path id=\"fs_long\">"
                   "<queue fish=\"1\" delay=\"0\" offset=\"0\"/></path>"));
    StoryMachine* m = stories().CreateStory(44, 100, false, std::nullopt);
    Frame(5);
    const StoryPathObject& top = Top(m);
    EXPECT_TRUE(top.isAllQueueFinish);
    EXPECT_TRUE(top.isFinish);
    EXPECT_FALSE(top.mover->SetPath("nowhere"));
    EXPECT_EQ(top.pathRunnerGo->transform().localPosition(), Vector3::zero);
}

}  // namespace
}  // namespace client::fishtest
