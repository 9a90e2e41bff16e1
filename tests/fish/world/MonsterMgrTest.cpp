// The fish unit and the fish manager: building fish from rows and models,
// their disappearance at the path's end, the pool, kills and rewards, and
// the failures of creation.
#include "FishWorldFixture.h"
#include "engine/core/SceneObject.h"
#include "fish/story/StoryFishInfo.h"
#include "fish/world/AiPathMonsterUnit.h"
#include "fish/world/MonsterColorTypeStatistics.h"

namespace client::fishtest {
namespace {

using MonsterMgrTest = FishWorldTest;

// The frame (counted from 1) at which something first happened.
struct FrameOf {
    // Zero means that it has not happened yet, which is why the frames must be counted from 1: a
    // Mark(0) would leave the field unset.
    int frame = 0;
    void Mark(int now) {
        // Later calls change nothing, so a callback may mark on each run: Mark(212) and then
        // Mark(213) leave 212.
        if (!frame) frame = now;
    }
};

TEST_F(MonsterMgrTest, AFishIsBuiltFromItsRowAndModel) {
    // The arguments are the kind, the prefab and the path, as the prefabId and pathId checks read
    // them back. The row is returned by reference and has to be filled in before Create, which
    // builds the fish from it.
    ArcadeMonsterCfgItem& row = Row(501, 220, 53);
    row.mode_scale = {2, 2, 2};
    row.bodySize = 3;
    MonsterUnit* fish = Create(100, 501);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(spy.Names(), (std::vector<std::string>{"ON_MONSTER_CREATE"}));
    // The event carries the kind first and the guid second, the reverse of the order in which
    // Create takes them.
    EXPECT_EQ(spy.Last("ON_MONSTER_CREATE"), (ValueList{Value(501), Value(100)}));
    EXPECT_EQ(fish->guid, 100);
    EXPECT_EQ(fish->pathId, 53);
    EXPECT_EQ(fish->prefabId, 220);
    EXPECT_EQ(fish->bhvTreeFileName, "fish_common");
    EXPECT_EQ(fish->bodySize, 3);
    EXPECT_EQ(fish->monsterState, MonsterState::Normal);
    // The model under two wrappers of its name, scaled by the row.
    engine::Transform* root = fish->selfTrans();
    EXPECT_EQ(root->name(), "fish_220(Clone)");
    EXPECT_EQ(root->GetChild(0)->name(), "fish_220(Clone)");
    EXPECT_EQ(root->GetChild(0)->GetChild(0)->name(), "fish_220(Clone)");
    EXPECT_EQ(root->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(root->parent(), mgr().monsterRoot());
    ASSERT_NE(fish->hips(), nullptr);
    // Both collider nodes of the model, in the collider map.
    ASSERT_EQ(fish->GetMonsterColliderTrans().size(), 2u);
    // The second collider is looked up, so a map that had taken in just the first node of the
    // model would fail here.
    EXPECT_EQ(mgr().GetUnitOfCollider(fish->GetMonsterColliderTrans()[1].Get()), fish);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), fish);
    // It swims its path from the first frame on.
    Frame();
    // A parked unit lies at (10000, 10000, 10000), about 17320 from the origin. A length under 100
    // after one frame shows that the fish is on its path and not out there.
    EXPECT_LT(root->position().magnitude(), 100.0f);
}

// Two events are timed against the same frame counter: the one that starts the disappearance and
// the one that reports the pooling. The frames between them must add up to the larger of the row's
// two durations.
TEST_F(MonsterMgrTest, AFishDisappearingAtItsPathEndIsPooledAfterTheLongerDuration) {
    ArcadeMonsterCfgItem& row = Row(502, 201, 50);
    row.is_show_dipear_effect = true;
    // The durations differ so that the gap tells which one is waited for: 0.5 s is 25 frames of
    // 0.02 s, 0.8 s is 40.
    row.dispear_alpha_duration = 0.5f;
    row.dispear_scale_duration = 0.8f;
    MonsterUnit* fish = Create(100, 502);
    int now = 0;
    FrameOf ended, pooled;
    ValueList effect;
    fish->RegistCtrlerEvent("ON_SHOW_DISPEAR_EFFECT",
                            MyEventHandler::Lambda(this, "effect", [&](const ValueList& v) {
                                ended.Mark(now);
                                effect = v;
                            }));
    // The bound of 400 frames, 8 s of game time, lets a fish that never leaves fail at the
    // assertion below instead of hanging the test.
    while (now < 400 && !pooled.frame) {
        // The counter moves before Frame, because the effect handler runs inside Frame and must
        // mark the frame in progress.
        ++now;
        Frame();
        if (spy.Count("ON_MONSTER_CACHE_POOL")) pooled.Mark(now);
    }
    // Both marks are needed before the subtraction: an unset one is 0 and would turn the gap into
    // a frame number.
    ASSERT_TRUE(ended.frame && pooled.frame);
    EXPECT_EQ(effect, (ValueList{Value(0.5f), Value(0.8f)}));
    // The tolerance is a little over one frame: 39, 40 or 41 frames pass, while the 25 frames of
    // the shorter duration do not.
    EXPECT_NEAR((pooled.frame - ended.frame) * 0.02f, 0.8f, 0.021f);
    EXPECT_EQ(spy.Last("ON_MONSTER_CACHE_POOL"), (ValueList{Value(502), Value(std::int64_t{100})}));
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);
    // The pool counts by prefab, 201, and not by kind, 502, so kinds that share a model also share
    // its parked units.
    EXPECT_EQ(mgr().pool().Count(201), 1u);
    // Parking keeps the object alive, which is why the old pointer can still be read here: it is
    // switched off and moved far away, not destroyed.
    EXPECT_FALSE(fish->gameObject()->activeSelf());
    EXPECT_EQ(fish->selfTrans()->position(), Vector3(10000, 10000, 10000));
}

// The row is the same as in the test before except for the path, 51 in place of 50, so a missing
// effect can come only from the path. The handlers note what they see while the frame is still
// running, and the last checks look again once it is over.
TEST_F(MonsterMgrTest, AFishWhosePathEndsOffTheScreenIsPooledAtOnceAfterItsOwnUpdate) {
    ArcadeMonsterCfgItem& row = Row(502, 201, 51);
    row.is_show_dipear_effect = true;
    row.dispear_alpha_duration = 0.5f;
    row.dispear_scale_duration = 0.8f;
    MonsterUnit* fish = Create(100, 502);
    bool effect = false, inRegistry = false;
    size_t pending = 0;
    fish->RegistCtrlerEvent("ON_SHOW_DISPEAR_EFFECT",
                            MyEventHandler::Lambda(this, "effect", [&](const ValueList&) { effect = true; }));
    // The registry has to be read from inside the event. When StepUntil returns, the frame is
    // finished and the removal is done, so the state in between could no longer be seen.
    EventDispatcher::instance().Regist("ON_MONSTER_CACHE_POOL",
                                       MyEventHandler::Lambda(this, "pool", [&](const ValueList&) {
                                           // Pooled during the walk: still registered until it ends.
                                           inRegistry = mgr().GetMonsterUnitByGuid(100) == fish;
                                           pending = mgr().pendingRemovalCount();
                                       }));
    ASSERT_TRUE(frames.StepUntil([&] { return spy.Count("ON_MONSTER_CACHE_POOL") > 0; }, 400));
    // The handler holds references to locals of this test, while the dispatcher is a singleton
    // that lives on, so it must be withdrawn before the test returns. Owner and key are those
    // given to Regist; the body does not matter and is left empty.
    EventDispatcher::instance().UnRegist("ON_MONSTER_CACHE_POOL",
                                         MyEventHandler::Lambda(this, "pool", [](const ValueList&) {}));
    EXPECT_FALSE(effect);
    EXPECT_TRUE(inRegistry);
    // The removal is queued during the walk, 1 pending, and carried out by the end of the frame, 0
    // pending, so the registry does not change under the loop that is walking it.
    EXPECT_EQ(pending, 1u);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);
    EXPECT_EQ(mgr().pendingRemovalCount(), 0u);
}

TEST_F(MonsterMgrTest, ThePoolHandsTheSameUnitBackCleanForTheNextSpawn) {
    Row(501, 201, 53).max_iconeffectcount = 2;
    MonsterUnit* fish = Create(100, 501);
    // A hit by chair 0, a freeze and an ice count of 2 are put on the fish by hand, so that a
    // reset which forgot one of them would show after the second Create.
    fish->AddHitedCnt(0);
    fish->Frozen = 1;
    fish->curIceEffectCount = 2;
    fish->isHitWeakPoint = true;
    fish->OnDispear();  // leaves: parked in the pool
    Frame();
    MonsterUnit* again = Create(105, 501);
    // The pointer is the same but the guid is new: whoever kept the old pointer now holds another
    // fish, and only the guid tells the two lives apart.
    EXPECT_EQ(again, fish);
    EXPECT_EQ(again->guid, 105);
    EXPECT_EQ(again->GetHitedCnt(0), 0);
    EXPECT_EQ(again->Frozen, 0);
    EXPECT_EQ(again->curIceEffectCount, 0);
    EXPECT_EQ(again->monsterState, MonsterState::Normal);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(100), nullptr);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(105), again);
    EXPECT_EQ(again->selfTrans()->localPosition(), Vector3(10000, 10000, 10000));  // until its first step
    // A unit taken from the pool is announced like a newly built one, so listeners see two
    // creations for one object.
    EXPECT_EQ(spy.Count("ON_MONSTER_CREATE"), 2u);
}

// Creation is stopped at four points: a guid already in use, a kind without a row, a path that
// cannot be loaded and a behaviour tree that cannot be found. Each failed call returns null and
// writes its own line.
TEST_F(MonsterMgrTest, CreationFailuresAreLoggedAndLeaveNoHalfBuiltFish) {
    Row(501, 201, 53);
    Row(506, 201, 77);  // a path the library lacks
    Row(507, 201, 53).ai = "no_such_tree";
    ASSERT_NE(Create(100, 501), nullptr);
    // The event of the good fish 100 is wiped here, so that the check for an empty spy further
    // down speaks of the failures alone.
    spy.Clear();
    EXPECT_EQ(Create(100, 501), nullptr);
    EXPECT_TRUE(log.Contains("MonsterMgr CreateMonster already exist guid = 100"));
    // Here 77 is a kind without a row; in the case of kind 506 the same number is a path.
    EXPECT_EQ(Create(105, 77), nullptr);
    EXPECT_TRUE(log.Contains("null == cfg, monsterId: 77"));
    EXPECT_EQ(Create(110, 506), nullptr);
    EXPECT_TRUE(log.Contains("MovementCtrler DefaultMovment SetPath faield pathFileName = 77"));
    EXPECT_TRUE(log.Contains("MonsterMgr CreateMonster SetAIAndPath faield ai = fish_common, path = 77"));
    EXPECT_EQ(Create(115, 507), nullptr);
    EXPECT_TRUE(log.Contains("can not find ai file, name: no_such_tree"));
    EXPECT_TRUE(log.Contains("MonsterMgr CreateMonster SetAIAndPath faield ai = no_such_tree, path = 53"));
    // None of them came to the table, so none left it; the unit built for
    // them waits in the pool (the second failure took it from there too),
    // and a later fish of that model takes it.
    EXPECT_TRUE(spy.seen().empty());
    EXPECT_FALSE(log.Contains("Not ContainsKey"));
    EXPECT_EQ(mgr().GetMonsterCount(), 1);
    EXPECT_EQ(mgr().pool().Count(201), 1u);
    // Kind 501 differs from the failed kinds 506 and 507, but all three use prefab 201, so this
    // spawn empties the pool and builds nothing new.
    ASSERT_NE(Create(120, 501), nullptr);
    EXPECT_EQ(mgr().pool().Count(201), 0u);
}

TEST_F(MonsterMgrTest, AKindWithoutAModelGetsAnEmptyObjectOnlyKind3Quietly) {
    Row(3, 999, 53);
    Row(505, 998, 53);
    // Kind 3 has to come first. The log is not cleared in between, and once kind 505 has written
    // its line the check for its absence could not pass.
    MonsterUnit* three = Create(100, 3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->selfTrans()->name(), "monster_3");
    EXPECT_FALSE(log.Contains("鱼的模型资源没有"));
    MonsterUnit* other = Create(105, 505);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->selfTrans()->name(), "monster_505");
    EXPECT_TRUE(log.Contains("鱼的模型资源没有 fishId = 505, name: fish 505, prefabId: 998"));
}

// A path of -1 asks for a draw between the row's first and last path. With both at 53 the range
// holds a single value, so the outcome is certain.
TEST_F(MonsterMgrTest, ARandomPathIsDrawnFromTheRowsRange) {
    Row(501, 201, 53);  // start_path = end_path = 53
    EXPECT_EQ(Create(100, 501, -1)->pathId, 53);
}

// One victim record is used against a living fish, a dead one and an unknown guid, and the rewards
// are counted as they arrive. Later parts work on the same pooled unit under new guids, so the
// order of the steps matters.
TEST_F(MonsterMgrTest, KillsDieForTheirChairAndEveryRewardReachesTheCoordinator) {
    Row(501, 201, 53).bonus = 7;
    Row(4000, 201, 53);
    MonsterUnit* fish = Create(100, 501);
    PlaceAt(fish, 0.5f, 0.5f);
    // The hit by chair 0 is what earns the kill announcement below; fish 105, which nobody hits,
    // gets none.
    fish->AddHitedCnt(0);
    Victim v;
    v.type = 501;
    v.tagId = 100;
    // The record is consistent with the row: 7 at factor 10 makes 70. The death event carries both
    // the 7 and the 70, so exchanging them would show.
    v.bonus = 70;
    v.factor = 10;
    v.chair_id = 0;
    v.net_type = 1;
    spy.Clear();
    mgr().KillMonster(100, 0, v);
    // The death ends at once: its reward at the fish's place brought to the
    // standard depth, the fish parked, then the kill by a chair that hit it.
    EXPECT_EQ(spy.Names(), (std::vector<std::string>{"ON_MONSTER_DIE_ANI_DONE", "ON_MONSTER_CACHE_POOL",
                                                     "MONSTER_SECKILL"}));
    const Vector3 at = WorldAt(0.5f, 0.5f);
    // x and y are those of the screen's middle, where the fish was put; the depth is replaced by
    // -8.
    EXPECT_EQ(spy.Last("ON_MONSTER_DIE_ANI_DONE"),
              (ValueList{Value(501), Value(at.x), Value(at.y), Value(-8.0f), Value(0), Value(7),
                         Value(std::int64_t{70}), Value(10), Value(1)}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].bonus, 70);
    EXPECT_FLOAT_EQ(rewards[0].z, -8.0f);
    const ValueList seckill = *spy.Last("MONSTER_SECKILL");
    EXPECT_EQ(seckill[0], Value(501));
    EXPECT_EQ(seckill[1], Value(7));
    EXPECT_EQ(seckill[3], Value(1));

    // Dead or unknown: the reward still shows, at the victim's position.
    v.x = 1.5f;
    mgr().KillMonster(100, 0, v);
    mgr().KillMonster(999, 0, v);
    // One reward comes from the death and one from each of the two calls that found no living
    // fish. The death event stays at one, so those two rewards do not pass through a death.
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[2].x, 1.5f);
    EXPECT_EQ(spy.Count("ON_MONSTER_DIE_ANI_DONE"), 1u);

    // A second death of the same fish is only a warning; a chair that never
    // hit it gets no kill announcement; the ads fish says so.
    MonsterUnit* ads = Create(105, 4000);
    spy.Clear();
    // No frame passes between the two calls, so the second still reaches the unit and meets the
    // warning.
    mgr().RemoveMonster(105);
    mgr().RemoveMonster(105);
    EXPECT_EQ(log.Count("MonsterUnit Die is in dead state die agian ??"), 1u);
    EXPECT_EQ(spy.Count("MONSTER_SECKILL"), 0u);
    Frame();
    MonsterUnit* ads2 = Create(110, 4000);
    EXPECT_EQ(ads2, ads);
    Victim adsVictim;
    adsVictim.type = 4000;
    adsVictim.tagId = 110;
    // This variant takes no guid of its own: the fish is found by the victim's tagId.
    mgr().KillMonsterByVictim(adsVictim);
    EXPECT_EQ(spy.Count("KILL_ADS_FISH"), 1u);
}

TEST_F(MonsterMgrTest, KillingEveryFishInScreenKeepsTheirWorldPositions) {
    Row(501, 201, 53);
    PlaceAt(Create(100, 501), 0.25f, 0.5f);
    PlaceAt(Create(105, 501), 0.75f, 0.25f);
    // Places are fractions of the screen, from 0 to 1, so 1.5 lies beyond its edge.
    PlaceAt(Create(110, 501), 1.5f, 0.5f);  // off the screen: spared
    mgr().KillAllMonstersInScreen();
    ASSERT_EQ(rewards.size(), 2u);
    // The loop counts on the rewards coming in the order of creation: 0 belongs to fish 100 and 1
    // to fish 105.
    for (size_t i = 0; i < 2; ++i) {
        // The victim's world position became the reward's standard-depth one.
        const Vector3 at = WorldAt(i == 0 ? 0.25f : 0.75f, i == 0 ? 0.5f : 0.25f);
        EXPECT_NEAR(rewards[i].x, at.x, 1e-3f);
        EXPECT_NEAR(rewards[i].y, at.y, 1e-3f);
        EXPECT_EQ(rewards[i].chair_id, 0);
    }
    // The registry hands out a more general type than MonsterUnit, so a cast is needed to read the
    // state.
    EXPECT_EQ(dynamic_cast<MonsterUnit*>(mgr().GetMonsterUnitByGuid(110))->monsterState,
              MonsterState::Normal);
    // A dead fish hands its victim straight on, at the world position.
    mgr().KillAllMonstersInScreen();  // 100 and 105 are parked now: nothing in screen
    EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(MonsterMgrTest, HitsAreAnnouncedAndATransferNeedsAKnownKind) {
    Row(501, 201, 50).hited_audio = "fish_hit_small";
    Row(509, 220, 53).mode_scale = {3, 3, 3};
    MonsterUnit* fish = Create(100, 501);
    EXPECT_EQ(fish->GetMonsterColliderTrans().size(), 1u);
    std::vector<std::string> bus;
    // Each event is noted as its name and its number of values, enough to tell the two hit calls
    // apart. The name is captured by value because the loop variable changes with each round.
    for (const char* e : {"ON_FISH_HITED", "ON_FISH_START_TRANSFER"})
        fish->RegistCtrlerEvent(e, MyEventHandler::Lambda(this, e, [&bus, e](const ValueList& v) {
                                    bus.push_back(std::string(e) + ":" + std::to_string(v.size()));
                                }));
    // These are two methods with nearly the same name: PlayHted announces the hit without values,
    // PlayHited passes one value along.
    fish->PlayHted({1, 0, 0});
    fish->PlayHited({0, 1, 0});
    EXPECT_EQ(bus, (std::vector<std::string>{"ON_FISH_HITED:0", "ON_FISH_HITED:1"}));
    EXPECT_EQ(fish->HitedBulletDir, Vector3(0, 1, 0));
    EXPECT_EQ(spy.Count("MONSTER_RANDOM_SAY_WORDS"), 2u);
    EXPECT_EQ(spy.Last("MONSTER_RANDOM_AUDIO"), (ValueList{Value("fish_hit_small")}));

    // The list is emptied before the refused transfer, so the single entry at the end also proves
    // that the refusal announced nothing.
    bus.clear();
    fish->MonsterTransfer(77, 200, "grow", 1.5f);
    EXPECT_TRUE(log.Contains("cfg not exit toFishID = 77"));
    EXPECT_EQ(fish->id, 501);
    // The same object becomes another fish: kind, guid and scale are replaced in place, and the
    // pointer stays valid.
    fish->MonsterTransfer(509, 200, "grow", 1.5f);
    EXPECT_EQ(fish->id, 509);
    EXPECT_EQ(fish->guid, 200);
    EXPECT_EQ(fish->selfTrans()->localScale(), Vector3(3, 3, 3));
    EXPECT_EQ(bus, (std::vector<std::string>{"ON_FISH_START_TRANSFER:2"}));
}

TEST_F(MonsterMgrTest, TheBornEffectNeedsTheFirstPointAboveTheLowerBound) {
    struct Case {
        std::int32_t path;
        bool effect;
    };
    for (const Case& c : {Case{50, true}, Case{54, false}}) {
        // Kind and guid are derived from the path to keep the two rounds apart: path 50 gives kind
        // 560 and guid 150, path 54 gives 564 and 154.
        ArcadeMonsterCfgItem& row = Row(510 + c.path, 201, c.path);
        row.is_show_born_effect = true;
        row.born_alpha_duration = 1;
        row.born_scale_duration = 2;
        MonsterUnit* fish = Create(100 + c.path, 510 + c.path);
        bool seen = false;
        fish->RegistCtrlerEvent("ON_SHOW_BORN_EFFECT",
                                MyEventHandler::Lambda(this, "born", [&](const ValueList&) { seen = true; }));
        // The handler can be attached only once Create has returned, so the step is called by hand
        // to be heard.
        fish->ProcessBornEffect();
        EXPECT_EQ(seen, c.effect) << c.path;
    }
}

TEST_F(MonsterMgrTest, AUnitWhoseObjectIsDestroyedReadsAsGoneAndLeavesTheRegistry) {
    Row(501, 201, 53);
    MonsterUnit* fish = Create(100, 501);
    // This reference reads as false once its object is destroyed. The raw pointer gives no such
    // sign and must not be used after Destroy.
    engine::Ref<ZQSystem::ZQMonsterUnit> held(fish);
    engine::Destroy(fish->gameObject());
    Frame();
    EXPECT_FALSE(held);
    // The first frame makes the reference read as gone; after this second one the manager has also
    // met the dead unit, logged it and struck it from its count.
    Frame();
    EXPECT_TRUE(log.Contains("MonsterMgr Update monsterUnit go is null"));
    EXPECT_EQ(mgr().GetMonsterCount(), 0);
}

TEST_F(MonsterMgrTest, TheOtherCreationsPlaceAndRegisterTheirFish) {
    Row(501, 201, 53);
    // Path 50 is handed in although the row names 53, so the pathId check shows that the path
    // given by the caller wins.
    CPathPtr path = FishPathLib::instance().GetPath(50);
    auto* parent = engine::SceneObject::Create("StoryMachine");
    StoryFishInfo entry;
    entry.fishID = 501;
    MonsterUnit* story = mgr().CreateStoryMonster(300, path, parent, entry, Vector3::zero, true);
    ASSERT_NE(dynamic_cast<AiPathMonsterUnit*>(story), nullptr);
    EXPECT_EQ(story->selfTrans()->parent(), &parent->transform());
    EXPECT_EQ(story->pathId, 50);
    // This is read from the configuration row of kind 501, not from the fish, so it concerns the
    // whole kind.
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(501)->anim_mesh_baker, 1);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(300), story);
    EXPECT_EQ(mgr().CreateStoryMonster(300, path, parent, entry, Vector3::zero, false), nullptr);
    EXPECT_TRUE(log.Contains("MonsterMgr CreateStoryMonster already exist guid = 300"));
    // The unknown kind is tried under a fresh guid, 305; with 300 the duplicate check would answer
    // first.
    entry.fishID = 77;
    EXPECT_EQ(mgr().CreateStoryMonster(305, path, parent, entry, Vector3::zero, false), nullptr);
    EXPECT_TRUE(log.Contains("MonsterMgr CreateStoryMonster cfg is nil id = 77"));

    const Vector3 centre = WorldAt(0.5f, 0.5f);
    MonsterUnit* scatter = mgr().CreateScatterMonster(310, 501, 1, 45, 2, 1, Vector3::zero, centre);
    ASSERT_NE(scatter, nullptr);
    EXPECT_EQ(scatter->selfTrans()->position(), centre);
    // The 2 among the arguments comes back as the speed of the path, and the last argument as the
    // place where the fish starts.
    EXPECT_FLOAT_EQ(scatter->moveCtrler()->currentMovement()->GetPath()->pathSpeed, 2);
    EXPECT_EQ(mgr().CreateScatterMonster(315, 501, 9, 45, 2, 1, Vector3::zero, centre), nullptr);
    EXPECT_TRUE(log.Contains("MonsterMgr CreateScatterMonster cpath is null pathTpye = 9"));

    MonsterUnit* summoned = mgr().CreateTherionCallMonster(501, 53);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->guid, 0);
    // The story fish and the scattered fish make 2. The summoned one has guid 0 and is not
    // counted, so its caller has to keep the pointer.
    EXPECT_EQ(mgr().GetMonsterCount(), 2);
    EXPECT_EQ(mgr().CreateTherionCallMonster(501, 77), nullptr);

    MonsterUnit* preview = mgr().CreatePreviewMonster(320, 501, path);
    ASSERT_NE(dynamic_cast<AiPathMonsterUnit*>(preview), nullptr);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(320), preview);
}

TEST_F(MonsterMgrTest, ColourTypesAreCountedOnEveryBuildAndPoolHitWhileEnabled) {
    Row(501, 201, 53).colorType = 4;
    auto& stats = MonsterColorTypeStatistics::instance();
    stats.Init(true);
    // The statistics are a singleton, so counts left by earlier fish are cleared before the first
    // one here.
    stats.Reset();
    // The first count comes from building this fish, the second from taking the same unit out of
    // the pool for guid 105.
    Create(100, 501)->OnDispear();
    Frame();
    Create(105, 501);
    EXPECT_EQ(stats.Count(4), 2);
    stats.Log();
    EXPECT_TRUE(log.Contains("MonsterColorTypeStatistics: 0s ===========\ncolorType: 4, cnt: 2"));
    // Switching off stops the counting but keeps the numbers: fish 110 is made and the count stays
    // at 2.
    stats.Init(false);
    Create(110, 501);
    EXPECT_EQ(stats.Count(4), 2);
    stats.Reset();
}

}  // namespace
}  // namespace client::fishtest
