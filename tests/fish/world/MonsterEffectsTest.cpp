// What the fish manager does to fish already on the table: ice, special and
// black-hole deaths, transfers, the lookups behind a hit report, the choice
// of fish by score and the target marks.
#include "FishWorldFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "ui/panels/UIFollower.h"

namespace client::fishtest {
namespace {

// Fish here stand still at chosen viewport points, so being on or off screen is decided by the
// test and not by the path.
class MonsterEffectsTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // Path 53 is the closed ring, so no fish leaves the table by reaching the end of its path.
        Row(1, 201, 53);
        Row(2, 220, 53);  // two collider nodes
    }
    MonsterUnit* Fish(std::int32_t guid, std::int32_t kind = 1, float vx = 0.5f, float vy = 0.5f) {
        MonsterUnit* f = Create(guid, kind);
        // Movement is stopped before placing, so that the path does not carry the fish away from
        // its point. The default point is the screen centre; the tests use (3, 3) for a fish off
        // screen.
        f->DisableMovement(true);
        PlaceAt(f, vx, vy);
        return f;
    }
    // Every controller event of that name the fish hears, with its values.
    std::vector<ValueList>& Hear(MonsterUnit* fish, const std::string& name) {
        // The list is keyed by guid alone, so two event names heard on one fish would share it.
        // The handler's key joins name and guid, as in "ON_ICE_FISH_EFFECT100", which keeps the
        // handlers of different fish apart.
        auto& seen = heard_[fish->guid];
        fish->RegistCtrlerEvent(name,
                                MyEventHandler::Lambda(this, name + std::to_string(fish->guid),
                                                       [&seen](const ValueList& v) { seen.push_back(v); }));
        return seen;
    }
    static void Ice(bool frozen) {
        // Goes through the global dispatcher, not straight to the manager, so the test calls
        // mgr().Init() beforehand.
        EventDispatcher::instance().DispatchEvent("ICE_BUFF_FROZEN_STATE", {frozen});
    }

private:
    // A std::map keeps its elements in place when others are added, so the references that Hear
    // returns and its handlers capture stay valid.
    std::map<std::int64_t, std::vector<ValueList>> heard_;
};

TEST_F(MonsterEffectsTest, IceFreezesEachFishUpToItsRowsCountAndReleasesAllButTheDead) {
    mgr().Init();
    // The limit of 2 is below the three rounds that follow: rounds 0 and 1 freeze the fish and
    // round 2 leaves it at 0.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->max_iconeffectcount = 2;
    MonsterUnit* fish = Fish(100);
    MonsterUnit* dying = Fish(105);
    dying->ToDead();
    auto& heard = Hear(fish, "ON_ICE_FISH_EFFECT");
    auto& dyingHeard = Hear(dying, "ON_ICE_FISH_EFFECT");
    for (int i = 0; i < 3; ++i) {
        Ice(true);
        EXPECT_EQ(fish->Frozen, i < 2 ? 1 : 0) << i;
        Ice(false);
    }
    EXPECT_EQ(fish->curIceEffectCount, 2);
    // Rounds 0 and 1 bring a freeze and a release each, round 2 just a release: 2 + 2 + 1 = 5. A
    // release is sent even when the fish was not frozen.
    ASSERT_EQ(heard.size(), 5u) << "two freezes and three releases";
    EXPECT_EQ(heard[0], (ValueList{Value(true), Value(0.05f)}));
    EXPECT_EQ(heard[1], (ValueList{Value(false), Value(1)}));
    EXPECT_EQ(dyingHeard.size(), 3u) << "a dying fish is only released";
    // The same for one fish by its guid; an unknown guid changes nothing.
    ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->max_iconeffectcount = 5;
    // The fish has already used its two freezes, so the row's limit had to be raised to 5 before
    // it could be frozen again.
    mgr().SetMonsterFrozenState(100, true);
    EXPECT_EQ(fish->Frozen, 1);
    mgr().SetMonsterFrozenState(999, true);
}

TEST_F(MonsterEffectsTest, HitLookupsFlagWeakPointsAndTheAllInScreenFishTakesInTheTableButLightningFish) {
    MonsterUnit* two = Fish(100, 2);
    const auto& nodes = two->GetMonsterColliderTrans();
    ASSERT_EQ(nodes.size(), 2u);
    nodes[1]->sceneObject()->SetTag("HitPoint");
    const std::string tag = "HitPoint";
    // Both nodes belong to the same fish, so two hits give one unit. The tagged node comes first
    // here and last in the next call, and the flag must be set either way.
    auto units = mgr().GetMonsterUnitListByColliderTransArray({nodes[1].Get(), nodes[0].Get()}, &tag);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_TRUE(units[0]->isHitWeakPoint);
    units = mgr().GetMonsterUnitListByColliderTransArray({nodes[0].Get(), nodes[1].Get()}, &tag);
    EXPECT_TRUE(units[0]->isHitWeakPoint) << "a later node can only turn the flag on";
    // The same unit was flagged a moment ago; a lookup without a tag clears the flag, so an old
    // hit does not linger.
    EXPECT_FALSE(mgr().GetMonsterUnitArrayByColliderTransArray({nodes[1].Get()})[0]->isHitWeakPoint);

    Row(10010, 201, 53);
    Row(30, 201, 53).fish_type = SpecialFishType::Fish_Lightning;
    MonsterUnit* all = Fish(200, 10010);
    Fish(205, 30);
    MonsterUnit* offScreen = Fish(210, 1, 3.0f, 3.0f);
    // Hitting the one fish of kind 10010 also brings in fish 100. Fish 205 is left out for its
    // lightning type and 210 for being off screen.
    units = mgr().GetMonsterUnitArrayByColliderTransArray({all->GetMonsterColliderTrans()[0].Get()});
    std::vector<std::int64_t> guids;
    for (MonsterUnit* u : units) guids.push_back(u->guid);
    // The comparison covers order too: the fish that was hit comes before those it takes in.
    EXPECT_EQ(guids, (std::vector<std::int64_t>{200, 100}));
    (void)offScreen;
}

TEST_F(MonsterEffectsTest, FishAreChosenByScoreUnderTheCeilingUntilTheTargetIsPassed) {
    for (int i = 0; i < 5; ++i) Fish(100 + 5 * i);  // bonus 2 each
    Fish(130, 1, 3.0f, 3.0f);                       // off screen
    std::vector<MonsterUnit*> chosen;
    // A target of 0 or a ceiling of 0 selects nothing and leaves the list empty.
    EXPECT_EQ(mgr().SelectFishListByScoreRange(0, 10, false, &chosen), 0);
    EXPECT_EQ(mgr().SelectFishListByScoreRange(5, 0, false, &chosen), 0);
    EXPECT_TRUE(chosen.empty());
    // One fish gives 2, still under the target of 3; the second makes 4 and ends the choice.
    EXPECT_EQ(mgr().SelectFishListByScoreRange(3, 10, false, &chosen), 4);
    EXPECT_EQ(chosen.size(), 2u);
    chosen.clear();
    // Three fish make 6, and a fourth would make 8, above the ceiling of 7.
    EXPECT_EQ(mgr().SelectFishListByScoreRange(100, 7, false, &chosen), 6) << "the ceiling holds";
    // The list may be null when just the sum is wanted. All five fish on screen give 10; the
    // sixth, off screen, would have made it 12.
    EXPECT_EQ(mgr().SelectFishListByScoreRange(100, 100, false, nullptr), 10);
}

TEST_F(MonsterEffectsTest, SpecialDeathsSumEveryBonusAndTransfersNeedAFreeGuid) {
    MonsterUnit* on = Fish(100);
    MonsterUnit* off = Fish(105, 1, 3.0f, 3.0f);
    auto& speed = Hear(on, "CHANGE_SPEED_FACTOR");
    Victim a, b, gone;
    a.tagId = 100, a.bonus = 20;
    b.tagId = 105, b.bonus = 30;
    gone.tagId = 999, gone.bonus = 50;
    // 20 + 30 + 50 = 100: the bonus of guid 999 counts although no such fish exists.
    EXPECT_EQ(mgr().OnSpecialFishDie({a, b, gone}), 100);
    EXPECT_EQ(on->monsterState, MonsterState::ToDead);
    EXPECT_EQ(off->monsterState, MonsterState::Normal) << "off screen: summed, not changed";
    EXPECT_EQ(speed.size(), 1u);

    Fish(110);
    // The arguments start with the fish's guid, its new kind and its new guid. Guid 110 is taken,
    // so the fish keeps its old kind and guid.
    mgr().MonsterTransfer(105, 2, 110, "grow", 1);
    EXPECT_TRUE(log.Contains("MonsterMgr alread exist tag110"));
    EXPECT_EQ(off->id, 1);
    // Kind 77 has no row, so the fish must still be found under 105 afterwards.
    mgr().MonsterTransfer(105, 77, 300, "grow", 1);  // an unknown kind
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(105), off);
    // A transfer that succeeds keeps the same unit object: it moves from guid 105 to 300 and
    // becomes kind 2.
    mgr().MonsterTransfer(105, 2, 300, "grow", 1);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(300), off);
    EXPECT_EQ(mgr().GetMonsterUnitByGuid(105), nullptr);
    EXPECT_EQ(off->id, 2);

    // The octopus bonus for a uid nobody has is logged, not shown.
    engine::LuaState lua;
    auto info = [&](const char* uid) {
        engine::ScriptValue t = lua.NewTable();
        t.Set("tag", Value(110));
        t.Set("bonus", Value(40));
        t.Set("uid", Value(uid));
        return t.ToValue();
    };
    mgr().OnOctopusBonus(info("nobody"));
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(log.Contains("MonsterMgr OnOctopusBonus: no soldier of uid nobody"));
    // The fixture's hook seats this uid on chair 2, so the bonus of 40 reaches the score hook,
    // which records it.
    mgr().OnOctopusBonus(info("10001"));
    EXPECT_EQ(scores, (std::vector<std::int64_t>{40}));
}

TEST_F(MonsterEffectsTest, ATargetRefreshMarksTheListedKindsWithFollowingMarks) {
    mgr().Init();
    MonsterUnit* one = Fish(100, 1);
    MonsterUnit* two = Fish(105, 2);
    engine::LuaState lua;
    engine::ScriptValue ids = lua.NewTable();
    // The event carries a Lua list counted from 1, here with kind 2 as its single entry, so the
    // fish of kind 1 must stay unmarked.
    ids.Set(1, Value(2));
    EventDispatcher::instance().DispatchEvent("ON_FISH_TARGET_REFRESH", {ids.ToValue()});
    EXPECT_TRUE(mgr().isSignFish(2));
    EXPECT_EQ(one->signMark(), nullptr);
    ASSERT_NE(two->signMark(), nullptr);
    EXPECT_EQ(two->signMark()->name(), "TargetSign(Clone)");
    EXPECT_EQ(two->signMark()->parent()->name(), "SignUiRoot");
    auto* follower = two->signMark()->GetComponent<UIFollower>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->m_targetTrans.Get(), two->selfTrans());
    // Another refresh moves the mark; the old one waits idle, then serves again.
    engine::SceneObject* mark = two->signMark();
    // A refresh replaces the listed kinds instead of adding to them: kind 2 loses its mark as kind
    // 1 gains one.
    mgr().RefreshSignFish({1});
    EXPECT_EQ(two->signMark(), nullptr);
    ASSERT_NE(one->signMark(), nullptr);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(mgr().signPool().idle(), 1u);
    mgr().RefreshSignFish({2});
    // Compares the object itself: the idle mark comes back from the pool and no new one is made.
    EXPECT_EQ(two->signMark(), mark);
    mgr().ClearAllSignObj();
    // Clearing the marks forgets the listed kinds as well.
    EXPECT_FALSE(mgr().isSignFish(1));
}

}  // namespace
}  // namespace client::fishtest
