// The story manager: stories started by id, clusters arranged by a queue of
// their size, the banner, the running list and the clear.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/UILabel.h"
#include "fish/world/FishRewardsPort.h"
#include "foundation/util/FindUtil.h"

namespace client::fishtest {
namespace {

using StoryManagerTest = StoryTest;

// The number of kinds listed in the fish attribute is the size that CreateClusterFish compares
// with the number of fish asked for. Both queues hold only kind 1, so nothing but the size tells
// them apart.
const std::string kQueue3 = "<queue fish=\"1,1,1\" delay=\"0\" offset=\"0.2\"/>";
const std::string kQueue5 = "<queue fish=\"1,1,1,1,1\" delay=\"0\" offset=\"0.2\"/>";

// Each refusal returns null and logs its own line, so the log shows which check stopped the call:
// the kind's row, its cluster id, the story, or the queue size. Only kind 6 passes all of them.
TEST_F(StoryManagerTest, AClusterNeedsAKindAClusterStoryAndATopLevelQueueOfItsSize) {
    // Story 40 is not among the stories loaded below, so kind 4 passes the checks on its row and
    // cluster id and fails at the story lookup.
    Row(4, 201, 50).cluster_id = 40;
    Row(5, 201, 50).cluster_id = 50;
    Row(6, 201, 50).cluster_id = 60;
    // Story 50 offers a queue of five on its top path and one of three only on the nested path.
    // Story 60 puts a path with no queues at all ahead of the one that fits, so the search has to
    // get past a missing queue list.
    Load(Array(50, {{"type", "1"}},
               "<path id=\"fs_line\">" + kQueue5 + "<path id=\"fs_line\">" + kQueue3 + "</path></path>") +
         Array(60, {{"type", "1"}}, "<path id=\"fs_line\"/><path id=\"fs_long\">" + kQueue3 + "</path>"));
    EXPECT_EQ(stories().CreateClusterFish(77, 100, 50, 3), nullptr);
    EXPECT_TRUE(log.Contains("StoryManager CreateClusterFish cfgItem is null 77"));
    EXPECT_EQ(stories().CreateClusterFish(1, 100, 50, 3), nullptr);
    EXPECT_TRUE(log.Contains("StoryManager CreateClusterFish cluster_id = 0, fishID = 1, fishNum = 3"));
    EXPECT_EQ(stories().CreateClusterFish(4, 100, 50, 3), nullptr);
    EXPECT_TRUE(log.Contains("StoryManager CreateClusterFish storydata not exist id = 40"));
    // The only queue of three lies on a child path.
    EXPECT_EQ(stories().CreateClusterFish(5, 100, 50, 3), nullptr);
    EXPECT_TRUE(log.Contains(
        "StoryManager CreateClusterFish can't find queue for num 3, fishID = 5, cluster_id = 50"));
    // A refused cluster must not leave a half-started machine in the running list.
    EXPECT_TRUE(stories().RunningMachines().empty());
    // A first path without queues does not hide the second one's.
    StoryMachine* m = stories().CreateClusterFish(6, 100, 50, 3);
    ASSERT_NE(m, nullptr);
    // The addresses are compared, not the contents: the machine's limit queue points into the
    // manager's own story record, at the first queue of the second path.
    EXPECT_EQ(m->limitQueue(), &(*stories().GetStoryData(60)->pathList[1].queueInfoList)[0]);
    EXPECT_EQ(stories().CreateStory(99, 100, false, std::nullopt), nullptr);
    EXPECT_TRUE(log.Contains("StoryManager CreateStory storydata not exist id = 99"));
    // The one machine is the cluster for kind 6; the refused CreateStory added none.
    EXPECT_EQ(stories().RunningMachines().size(), 1u);
}

TEST_F(StoryManagerTest, TwoQueuesOfTheRightSizeArePickedAboutEquallyOften) {
    Row(4, 201, 50).cluster_id = 40;
    Load(Array(40, {{"type", "1"}},
               "<path id=\"fs_line\">" + kQueue3 + "</path><path id=\"fs_long\">" + kQueue3 + "</path>"));
    // The record is held through the loop because the two queues have equal contents and can only
    // be told apart by address.
    auto story = stories().GetStoryData(40);
    // A fixed seed makes the thousand picks the same on each run, so the bounds below cannot fail
    // by chance.
    engine::Random::InitState(12345);
    int first = 0;
    for (int k = 0; k < 1000; ++k) {
        // Tags move on by 20 a round, more than the 15 that three fish take at a step of 5, so no
        // two rounds share a tag.
        StoryMachine* m = stories().CreateClusterFish(4, 100 + 20 * k, 50, 3);
        ASSERT_NE(m, nullptr);
        // The comparison adds 1 when the first path's queue was picked and 0 when the second's
        // was.
        first += m->limitQueue() == &(*story->pathList[0].queueInfoList)[0];
        stories().ClearAllStory();
    }
    // A fair choice gives 500 of 1000 with a standard deviation of about 16, so 430 to 570 allows
    // a little over four deviations either way.
    EXPECT_GT(first, 430);
    EXPECT_LT(first, 570);
}

TEST_F(StoryManagerTest, AScatteringClusterTakesTagsSpreadByItsScatteringCount) {
    // SetUp already made kind 30 a scattering fish; changing the existing row sets its cluster
    // story and keeps that type.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(30)->cluster_id = 40;
    Load(Array(40, {{"type", "1"}},
               "<path id=\"fs_line\"><queue fish=\"30,30,30\" delay=\"9\" offset=\"0\"/></path>"));
    // The port is a static hook shared by all tests. It is put back right after the call, before
    // an ASSERT can leave the test with the stub still in place.
    auto saved = FishRewardsPort::scatteringTotal;
    FishRewardsPort::scatteringTotal = [](std::int32_t id) -> std::optional<std::int32_t> {
        return id == 30 ? std::optional<std::int32_t>(4) : std::nullopt;
    };
    StoryMachine* m = stories().CreateClusterFish(30, 1000, 50, 3);
    FishRewardsPort::scatteringTotal = saved;
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->scatterTagList());
    const auto& tags = *m->scatterTagList();
    ASSERT_EQ(tags.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(tags[k].fishId, 30);
        EXPECT_EQ(tags[k].index, k);
        // With a scattering count of 4 and three fish the tags are 1000, 1012 and 1024, where
        // plain fish would take 1000, 1005 and 1010.
        EXPECT_EQ(tags[k].tag, 1000 + 12 * k);
    }
    EXPECT_TRUE(log.Contains("出散射鱼群-------- fishID = 30; tagID = 1000; fishNum = 3"));
    EXPECT_TRUE(log.Contains("散射鱼 GUID = 1024"));
    // Without a scattering record the list is empty.
    StoryMachine* bare = stories().CreateClusterFish(30, 2000, 50, 3);
    // The list must be present and empty, which differs from having no list, so the two are
    // checked apart. The cluster itself still starts.
    ASSERT_TRUE(bare && bare->scatterTagList());
    EXPECT_TRUE(bare->scatterTagList()->empty());
}

TEST_F(StoryManagerTest, AStoryWithABannerShowsItsNameOnTheGamePanel) {
    Load(Array(12, {{"name", "Wave B"}, {"ui_effect_prefab_id", "7001"}, {"effect_prefab_id", "7101"}},
               "<path id=\"fs_long\"><queue fish=\"1\" delay=\"0\" offset=\"0\"/></path>"));
    StoryMachine* m = stories().CreateStory(12, 100, false, std::nullopt);
    ASSERT_TRUE(m && m->storyObject());
    engine::SceneObject* banner = m->storyObject()->uiEffectGo.Get();
    ASSERT_NE(banner, nullptr);
    // The banner hangs under the game panel and not under the story root, so destroying the
    // machine's own object does not take it along; the machine has to remove it.
    EXPECT_EQ(banner->parent(), GlobalObjs::s_gamePanel.Get());
    engine::UILabel* label = FindUtil::FindLabel(banner, "FishStoryNameLbl");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Wave B");
    EXPECT_NE(m->storyObject()->effectGo.Get(), nullptr);
    EXPECT_EQ(m->sceneObject()->parent(), stories().storyRootGo());
    EXPECT_EQ(stories().storyRootGo()->name(), "_StoryRoot");

    // Without a panel the story must still start. Only the banner is left out, and the log says
    // why.
    GlobalObjs::s_gamePanel = nullptr;
    StoryMachine* without = stories().CreateStory(12, 200, false, std::nullopt);
    ASSERT_TRUE(without && without->storyObject());
    EXPECT_EQ(without->storyObject()->uiEffectGo.Get(), nullptr);
    EXPECT_TRUE(log.Contains("StoryEffect parent nul exist.."));
}

TEST_F(StoryManagerTest, AMachineThatEndsLeavesTheListAndAClearEndsTheRest) {
    Load(Array(13, {}, "<path id=\"fs_line\"><queue fish=\"1\" delay=\"0\" offset=\"0\"/></path>") +
         Array(14, {},
               "<path id=\"fs_long\"><queue fish=\"2,2\" delay=\"0\" offset=\"0\" "
               "one_per_frame=\"0\"/></path>"));
    // A Ref reads as null once its object is destroyed, which lets the test watch a machine end
    // without touching a dead pointer.
    engine::Ref<StoryMachine> shortOne = stories().CreateStory(13, 100, false, std::nullopt);
    engine::Ref<StoryMachine> longOne = stories().CreateStory(14, 200, false, std::nullopt);
    EXPECT_EQ(stories().RunningMachines().size(), 2u);
    // The short path takes 1.5 s, about 75 frames of 0.02 s, and the long one 5 s, about 250. The
    // first machine therefore ends well inside the limit while the second still runs.
    FramesUntil([&] { return !shortOne; }, 200);
    EXPECT_FALSE(shortOne);
    EXPECT_EQ(stories().RunningMachines(), std::vector<StoryMachine*>{longOne.Get()});
    ASSERT_NE(Fish(200), nullptr);
    spy.Clear();
    stories().ClearAllStory();
    // Both fish are sent off inside the clear itself, before another frame runs.
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 2u);
    // The fish must be moved from the story's object to the monster root first, or they would be
    // destroyed together with the machine in the next frame.
    EXPECT_EQ(Fish(200)->gameObject()->parent(), mgr().monsterRoot()->sceneObject());
    Frame();
    EXPECT_FALSE(longOne);
    EXPECT_TRUE(stories().RunningMachines().empty());
    EXPECT_EQ(Failures(), "");
}

}  // namespace
}  // namespace client::fishtest
