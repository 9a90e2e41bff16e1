// A story machine on the stepped clock (0.02 s a frame) with the real fish
// manager: its start timing, the queues' spawns and catch-up, the tags the
// server counts, rotations, the path tree, its end and what it leaves.
#include <gtest/gtest.h>

#include <climits>

#include "StoryFixture.h"
#include "engine/core/Time.h"
#include "fish/world/FishRewardsPort.h"

namespace client::fishtest {
namespace {

using StoryMachineTest = StoryTest;

const std::string kOneFish = "<queue fish=\"1\" delay=\"0\" offset=\"0\"/>";

// The frame (counted from the machine's start) at which each tag first
// shows on the table, for `frames` frames.
std::map<std::int32_t, int> Arrivals(StoryMachineTest& t, std::vector<std::int32_t> tags, int frames,
                                     const std::function<void(int)>& step) {
    std::map<std::int32_t, int> seen;
    for (int f = 1; f <= frames; ++f) {
        step(f);
        for (std::int32_t tag : tags)
            if (!seen.count(tag) && MonsterMgr::instance().GetMonsterUnitByGuid(tag)) seen[tag] = f;
    }
    return seen;
}

TEST_F(StoryMachineTest, ThePathsStartAfterTheExecuteDelayAndAfterTheClearWhenThereIsOne) {
    Load(Array(20, {{"execute_delay", "3"}}, "<path id=\"fs_long\">" + kOneFish + "</path>") +
         Array(21, {{"is_clean_fish", "1"}, {"clean_delay", "1"}, {"execute_delay", "0.5"}},
               "<path id=\"fs_long\">" + kOneFish + "</path>"));
    StoryMachine* m = stories().CreateStory(20, 100, false, std::nullopt);
    EXPECT_NEAR(FramesUntil([&] { return PathObjects(m) > 0; }), 150, 1);

    // One fish on screen, one far off it, when the clearing story comes.
    MonsterUnit* onScreen = Create(500, 2, 50);
    ASSERT_NE(Create(505, 2, 51), nullptr);  // off the screen's right edge by then
    StoryMachine* clean = stories().CreateStory(21, 200, false, std::nullopt);
    spy.Clear();
    const int cleared = FramesUntil([&] { return spy.Count("ON_MONSTER_CACHE_POOL") > 0; });
    EXPECT_NEAR(cleared, 50, 1);
    EXPECT_EQ(spy.Last("ON_MONSTER_CACHE_POOL")->at(1).AsNumber(), 505);
    // The fish on screen hurries off instead.
    ASSERT_TRUE(onScreen->moveCtrler()->currentMovement());
    EXPECT_NE(dynamic_cast<SweepMovement*>(onScreen->moveCtrler()->currentMovement()), nullptr);
    EXPECT_NEAR(cleared + FramesUntil([&] { return PathObjects(clean) > 0; }), 175, 1);
}

TEST_F(StoryMachineTest, QueueFishEnterAtTheirOffsetsOrAllAtOnceOrOneAFrame) {
    Load(Array(22, {}, "<path id=\"fs_long\"><queue fish=\"1,1,1,1\" delay=\"0\" offset=\"0.5\"/></path>") +
         Array(23, {},
               "<path id=\"fs_long\"><queue fish=\"1,1,1,1\" delay=\"0\" offset=\"0\" "
               "one_per_frame=\"0\"/></path>") +
         Array(24, {}, "<path id=\"fs_long\"><queue fish=\"1,1,1,1\" delay=\"0\" offset=\"0\"/></path>"));
    auto run = [&](std::int32_t id, std::int32_t tag) {
        stories().CreateStory(id, tag, false, std::nullopt);
        return Arrivals(*this, {tag, tag + 5, tag + 10, tag + 15}, 120, [&](int) { Frame(); });
    };
    auto spaced = run(22, 1000);
    ASSERT_EQ(spaced.size(), 4u);
    // The first comes in the queue's first frame, the others 0.5 s apart.
    EXPECT_EQ(spaced[1000], 2);
    EXPECT_NEAR(spaced[1005] - spaced[1000], 25, 1);
    EXPECT_NEAR(spaced[1010] - spaced[1000], 50, 1);
    EXPECT_NEAR(spaced[1015] - spaced[1000], 75, 1);
    auto together = run(23, 2000);
    ASSERT_EQ(together.size(), 4u);
    for (auto [tag, frame] : together) EXPECT_EQ(frame, together[2000]) << tag;
    auto oneAFrame = run(24, 3000);
    ASSERT_EQ(oneAFrame.size(), 4u);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(oneAFrame[3000 + 5 * k], oneAFrame[3000] + k);
}

TEST_F(StoryMachineTest, FishThatFallBehindCatchUpByTheirOwnEntrysGain) {
    // Three fish at once; the third's entry has a jitter scale of 3.
    Load(Array(25, {},
               "<path id=\"fs_long\"><queue fish=\"1,1,1;0;0;0;1;1;1;0;0;0;3;0\" delay=\"0\" offset=\"0\""
               " one_per_frame=\"0\" acceleration=\"0.5\" acc_threshold=\"0.3\"/></path>"));
    stories().CreateStory(25, 100, false, std::nullopt);
    Frame(3);
    MonsterUnit* a = Fish(100);
    MonsterUnit* b = Fish(105);
    MonsterUnit* c = Fish(110);
    ASSERT_TRUE(a && b && c);
    struct Case {
        float gap;
        float factor;
    };
    for (Case k : {Case{0.4f, 1.9f}, Case{-0.1f, 0.4f}, Case{0.2f, 1.0f}}) {
        a->moveCtrler()->SetProgress(0.5f);
        b->moveCtrler()->SetProgress(0.5f - k.gap);
        c->moveCtrler()->SetProgress(0.5f - k.gap);
        Frame();
        EXPECT_NEAR(b->moveCtrler()->speedFactor(), k.factor, 0.02f) << k.gap;
    }
    // Once the first fish has left, the third still speeds up by its own
    // entry's gain, not by that of the entry now at its place in the list.
    a->OnDispear();
    b->moveCtrler()->SetProgress(0.5f);
    c->moveCtrler()->SetProgress(0.1f);
    Frame();
    EXPECT_NEAR(c->moveCtrler()->speedFactor(), 1 + 0.4f + 0.5f * 3, 0.02f);
    // Alone, a fish swims at its own speed.
    b->OnDispear();
    Frame();
    EXPECT_NEAR(c->moveCtrler()->speedFactor(), 1, 1e-4f);
}

TEST_F(StoryMachineTest, TagsFollowTheServersSequenceWithSpecialAndScatterTagsApart) {
    Load(Array(26, {}, "<path id=\"fs_long\"><queue fish=\"1\" delay=\"60\" offset=\"0\"/></path>"));
    StoryMachine* wrap = stories().CreateStory(26, INT_MAX - 2, false, std::nullopt);
    EXPECT_EQ(wrap->NextFishTag(1), INT_MAX - 2);
    EXPECT_EQ(wrap->NextFishTag(1), 5);
    StoryMachine* special =
        stories().CreateStory(26, 100, false, std::vector<StorySpecialTag>{{2001, 7777}, {2002, 8888}});
    EXPECT_EQ(special->NextFishTag(2001), 7777);
    EXPECT_EQ(special->NextFishTag(2001), 100);
    EXPECT_EQ(special->NextFishTag(2001), 105);
    EXPECT_EQ(special->NextFishTag(2002), 8888);
    EXPECT_EQ(special->NextFishTag(1), 110);

    auto saved = FishRewardsPort::scatteringTotal;
    FishRewardsPort::scatteringTotal = [](std::int32_t) -> std::optional<std::int32_t> { return 4; };
    Load(Array(27, {{"type", "1"}},
               "<path id=\"fs_long\"><queue fish=\"30\" delay=\"60\" offset=\"0\"/></path>"));
    ArcadeMonsterCfg::instance().GetMonsterCfgById(30)->cluster_id = 27;
    StoryMachine* scatter = stories().CreateClusterFish(30, 1000, 50, 1);
    FishRewardsPort::scatteringTotal = saved;
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->NextFishTag(30), 1000);
    EXPECT_FALSE(scatter->scatterTagList());
    EXPECT_EQ(scatter->NextFishTag(1), 1000);
    EXPECT_FALSE(log.Contains("散射鱼的id没找到"));
    EXPECT_EQ(scatter->NextFishTag(30), 1005);
    EXPECT_TRUE(log.Contains("散射鱼的id没找到"));
}

TEST_F(StoryMachineTest, RotationStepsAddUpOneSecondEach) {
    Load(Array(
        28, {},
        "<path id=\"fs_long\"><tweenevent delay=\"0\" rot=\"0,90,0,5;0,90,0,5\"/>" + kOneFish + "</path>"));
    StoryMachine* m = stories().CreateStory(28, 100, false, std::nullopt);
    Frame(2);
    engine::Transform& path = m->storyObject()->pathObjList.items[0].second->pathForRoot->transform();
    auto turnedBy = [&](float degrees) {
        return std::fabs(
            engine::Quaternion::Dot(path.localRotation(), engine::Quaternion::Euler(0, degrees, 0)));
    };
    Frame(51);
    EXPECT_NEAR(turnedBy(90), 1, 1e-3f);
    Frame(51);
    EXPECT_NEAR(turnedBy(180), 1, 1e-3f);
    Frame(60);
    EXPECT_NEAR(turnedBy(180), 1, 1e-3f);
}

TEST_F(StoryMachineTest, TheTreeMirrorsThePathsAndChildrenRideAlong) {
    Load(Array(29, {},
               "<path id=\"fs_long\">" + kOneFish +
                   "<path id=\"fs_line\"><queue fish=\"2\" delay=\"0\" offset=\"0\"/></path></path>"));
    StoryMachine* m = stories().CreateStory(29, 100, false, std::nullopt);
    Frame(30);
    const StoryPathObject& top = *m->storyObject()->pathObjList.items[0].second;
    EXPECT_EQ(top.pathForRoot->parent(), m->sceneObject());
    EXPECT_EQ(top.pathRunnerGo->name(), "Child_Path");
    const StoryPathObject& child = *top.childPathObjList.items[0].second;
    EXPECT_EQ(child.pathForRoot->parent(), top.pathRunnerGo.Get());
    EXPECT_EQ(child.pathRunnerGo->parent(), top.pathRunnerGo.Get());
    // The fish of each queue swims under its "queue" object, which sits under "Path".
    MonsterUnit* own = Fish(100);
    MonsterUnit* rider = Fish(105);
    ASSERT_TRUE(own && rider);
    EXPECT_EQ(own->gameObject()->parent()->name(), "queue");
    EXPECT_EQ(own->gameObject()->parent()->parent(), top.pathForRoot.Get());
    EXPECT_EQ(rider->gameObject()->parent()->parent(), child.pathForRoot.Get());
    // "Child_Path" travels the parent's curve, carrying the child's fish with it.
    const Vector3 runner = top.pathRunnerGo->transform().localPosition();
    EXPECT_GT(runner.x, -60 + 20);
    EXPECT_NEAR((rider->selfTrans()->position() - rider->selfTrans()->localPosition()).x, runner.x, 1e-3f);
}

TEST_F(StoryMachineTest, TimeStandsStillWhileFrameTimeIsZero) {
    Load(Array(30, {{"execute_delay", "0.5"}}, "<path id=\"fs_long\">" + kOneFish + "</path>"));
    StoryMachine* m = stories().CreateStory(30, 100, false, std::nullopt);
    engine::Time::SetTimeScale(0);
    Frame(100);
    const int started = PathObjects(m);
    engine::Time::SetTimeScale(1);
    EXPECT_EQ(started, 0);
    EXPECT_NEAR(FramesUntil([&] { return PathObjects(m) > 0; }), 25, 1);
}

TEST_F(StoryMachineTest, AClusterRunsOnlyItsQueueOnTheFishPathAndEnds) {
    Row(4, 201, 50).cluster_id = 31;
    Load(Array(31, {{"type", "1"}},
               "<path id=\"fs_long\"><queue fish=\"1,1,1\" delay=\"0\" offset=\"0.1\"/>"
               "<queue fish=\"2,2\" delay=\"0\" offset=\"0\"/></path>"
               "<path id=\"fs_long\"><queue fish=\"3,3,3,3,3\" delay=\"0\" offset=\"0\"/></path>"));
    engine::Ref<StoryMachine> m = stories().CreateClusterFish(4, 100, 50, 3);
    Frame(15);
    for (std::int32_t tag : {100, 105, 110}) {
        ASSERT_NE(Fish(tag), nullptr) << tag;
        EXPECT_EQ(Fish(tag)->pathId, 50);
        EXPECT_EQ(Fish(tag)->id, 1);
    }
    EXPECT_EQ(Fish(115), nullptr);
    EXPECT_EQ(mgr().GetMonsterCount(), 3);
    // Path 50 takes 1.5 s; the path that got no queue does not hold the end up.
    FramesUntil([&] { return !m; }, 200);
    EXPECT_FALSE(m);
    EXPECT_TRUE(stories().RunningMachines().empty());

    // On a fish path the library lacks, the cluster logs and ends.
    engine::Ref<StoryMachine> lost = stories().CreateClusterFish(4, 200, 49, 3);
    Frame(3);
    EXPECT_TRUE(log.Contains("StoryMachine ExecutePath cpath is null pathid = fs_long"));
    EXPECT_FALSE(lost);
    EXPECT_TRUE(stories().RunningMachines().empty());
}

TEST_F(StoryMachineTest, APathIsDoneOnlyOnceEveryQueueHasSpawnedAndItsFishAreGone) {
    // The first queue's fish has left long before the second queue starts:
    // the story waits for it, so every fish the server counts comes.
    Load(Array(32, {{"effect_prefab_id", "7101"}, {"ui_effect_prefab_id", "7001"}},
               "<path id=\"fs_line\">" + kOneFish + "<queue fish=\"2\" delay=\"3\" offset=\"0\"/></path>"));
    engine::Ref<StoryMachine> m = stories().CreateStory(32, 100, false, std::nullopt);
    engine::Ref<engine::SceneObject> go = m->sceneObject();
    engine::Ref<engine::SceneObject> effect = m->storyObject()->effectGo;
    engine::Ref<engine::SceneObject> banner = m->storyObject()->uiEffectGo;
    ASSERT_TRUE(effect && banner);
    const auto seen = Arrivals(*this, {100, 105}, 300, [&](int) { Frame(); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen.at(105), 151, 2);
    EXPECT_TRUE(mgr().GetMonsterUnitByGuid(100) == nullptr || Fish(100)->monsterState == MonsterState::Dead);
    // The story ends with its last fish, and takes its objects and effects.
    FramesUntil([&] { return !m; }, 200);
    EXPECT_FALSE(m);
    EXPECT_FALSE(go);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(banner);
    EXPECT_EQ(Failures(), "");
}

TEST_F(StoryMachineTest, AMachineDestroyedFromOutsideLeavesNothingThatRefersToIt) {
    Load(Array(33, {{"ui_effect_prefab_id", "7001"}},
               "<path id=\"fs_long\">" + kOneFish +
                   "<queue fish=\"2\" delay=\"5\" offset=\"0\"/>"
                   "<path id=\"fs_line\"/></path>"));
    engine::Ref<StoryMachine> m = stories().CreateStory(33, 100, false, std::nullopt);
    Frame(5);
    MonsterUnit* fish = Fish(100);
    ASSERT_NE(fish, nullptr);
    engine::Ref<engine::SceneObject> banner = m->storyObject()->uiEffectGo;
    const size_t freezeListeners = EventDispatcher::instance().HandlerCount("ICE_BUFF_FROZEN_STATE");
    // The fish is taken off the story before its object goes with the root.
    fish->gameObject()->SetParent(mgr().monsterRoot()->sceneObject());
    engine::Destroy(stories().storyRootGo());
    Frame();
    EXPECT_FALSE(m);
    EXPECT_FALSE(banner);
    EXPECT_TRUE(stories().RunningMachines().empty());
    EXPECT_EQ(EventDispatcher::instance().HandlerCount("ICE_BUFF_FROZEN_STATE"), freezeListeners - 1);
    // Its leaving reaches no machine, and no timer of the story fires.
    spy.Clear();
    fish->OnDispear();
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 1u);
    Frame(300);
    EXPECT_EQ(Fish(105), nullptr);
    // A new story makes a new root.
    EXPECT_NE(stories().CreateStory(33, 200, false, std::nullopt), nullptr);
}

}  // namespace
}  // namespace client::fishtest
