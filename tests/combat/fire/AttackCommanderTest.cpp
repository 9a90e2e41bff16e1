// The attack coordinator between a bullet's hit and the server: hit marks,
// which hits are reported, skill reports, and the rewards of a kill.
#include <gtest/gtest.h>

#include "../../fish/world/FishWorldFixture.h"
#include "combat/ScreenBorder.h"
#include "combat/fire/AttackCommander.h"
#include "combat/fire/CombatRewardsPort.h"
#include "combat/hit/BulletMgr.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "effects/Fps.h"
#include "engine/core/Screen.h"
#include "engine/script/LuaState.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/config/XmlCfgLoader.h"
#include "foundation/util/LuaCallHelper.h"
#include "support/CapturedSends.h"

namespace client::fishtest {
namespace {

using testsupport::Ints;
using testsupport::VictimTags;

// The local player's chair; tests use chair 2 for somebody else.
constexpr std::int32_t kMe = 1;

// Sets up a fish world with the local player seated and replaces the outer ends with recorders:
// score pop-ups and coin flights become texts, requests land in sent, and events in the spy. The
// tests then call the commander directly or dispatch the events it listens to.
class AttackCommanderTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        Row(1, 201, 53);
        // The commander, cache and seat table are shared instances, so each is put back to its
        // start before the test fills it.
        commander.ResetForTests();
        commander.Init();
        FireNetCache::instance().Clear();
        MyInfoMgr::instance().SetUid(std::string("10001"));
        SeatManager::instance().Reset();
        SeatManager::instance().SetMyChairId(kMe);
        lua.DoString(
            "JiangQuanFishLogic = { asked = 0 } function JiangQuanFishLogic.CheckIsJiangQuanFish(t) "
            "JiangQuanFishLogic.asked = JiangQuanFishLogic.asked + 1 return t == 7 end");
        LuaCallHelper::SetState(&lua);
        CombatRewardsPort::showScore = [this](const Vector3&, std::int64_t amount, bool own, std::int32_t) {
            popups.push_back(std::to_string(amount) + (own ? " own" : " other"));
        };
        // The flight lands at once by calling end within the call. What follows a landing has
        // therefore already happened when KillMonster returns.
        CombatRewardsPort::createFlyCoin = [this](std::int32_t chair, bool, const Vector3&,
                                                  std::int32_t coins, std::int32_t fishBonus,
                                                  std::int64_t won, CombatRewardsPort::FlightEnd end) {
            flights.push_back(std::to_string(chair) + ":" + std::to_string(coins) + " coins");
            end(chair, fishBonus, won);
        };
        shot.chairId = kMe;
        shot.factor = 10;
        shot.net_type = 1;
    }
    void TearDown() override {
        // These callbacks capture the fixture, and the Lua helper below holds a pointer to its
        // state. All are cleared before those objects are destroyed.
        CombatRewardsPort::showScore = nullptr;
        CombatRewardsPort::createFlyCoin = nullptr;
        commander.ResetForTests();
        FireNetCache::instance().Clear();
        SeatManager::instance().Reset();
        MyInfoMgr::instance().SetUid(std::nullopt);
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    // Movement is switched off before placing, so the fish stays where it is put however many
    // frames run.
    MonsterUnit* Fish(std::int32_t guid, std::int32_t kind = 1) {
        MonsterUnit* f = Create(guid, kind);
        f->DisableMovement(true);
        PlaceAt(f, 0.5f, 0.5f);
        return f;
    }
    // OnCommonHit takes the collider nodes a bullet touched, not fish, so each fish is represented
    // by its first collider.
    std::vector<engine::Transform*> Nodes(std::initializer_list<MonsterUnit*> fish) {
        std::vector<engine::Transform*> out;
        for (MonsterUnit* f : fish) out.push_back(f->GetMonsterColliderTrans()[0].Get());
        return out;
    }
    // Counts log entries naming the sound file; nothing has to be played.
    int SoundsAsked() { return log.Count("sfx_net_renyu_2.ogg"); }
    // A kill as the server reports it, with the tag, factor and net type fixed. The tests vary the
    // chair, the kind and the bonus.
    static Victim Kill(std::int32_t chair, std::int32_t type, std::int64_t bonus) {
        Victim v;
        v.type = type;
        v.tagId = 100;
        v.chair_id = chair;
        v.bonus = bonus;
        v.factor = 10;
        v.net_type = 1;
        return v;
    }

    AttackCommander& commander = AttackCommander::instance();
    ShotContext shot;
    engine::LuaState lua;
    testsupport::CapturedSends sent;
    std::vector<std::string> popups, flights;
    // The exact event sequences compared below are made up of these names, and their order matters
    // there.
    EventSpy events{{"ON_BULLET_HITED_NONE", "ON_BULLET_MISS", "SHOW_JIANGQUANFISH_GOLD_ANIM",
                     "SHOW_DROP_ANIM", "SHOW_BIG_AWARD", "FLY_COIN_NUM_SHOW_SEAT_ASIDE",
                     "PLAYER_FLY_COIN_END"}};
};

// Three shots in turn: 7 touches nothing, 8 comes from another seat and 9 from mine. Each adds to
// the shared cache and sound count, so the later expectations include the earlier shots.
TEST_F(AttackCommanderTest, HitsMarkTheFishAndOnlyTheLocalSeatsAreReported) {
    MonsterUnit* fish = Fish(100);
    MonsterUnit* dead = Fish(105);
    dead->Die(2);
    auto* bullet = engine::SceneObject::Create("bullet");

    commander.OnCommonHit(shot, &bullet->transform(), 7, {});
    ASSERT_EQ(events.Count("ON_BULLET_HITED_NONE"), 1u);
    const ValueList none = *events.Last("ON_BULLET_HITED_NONE");
    // The event carries five values, with the chair first and the bullet's object last.
    EXPECT_EQ(none.size(), 5u);
    EXPECT_EQ(none[0].AsInt(), kMe);
    EXPECT_EQ(none[4].As<engine::SceneObject>(), bullet);
    EXPECT_EQ(SoundsAsked(), 0) << "no sound without a fish";

    shot.chairId = 2;  // another seat: marks and flashes, never reports
    commander.OnCommonHit(shot, &bullet->transform(), 8, Nodes({fish, dead}));
    // Marks are counted per chair, and a dead fish takes none.
    EXPECT_EQ(fish->GetHitedCnt(2), 1);
    EXPECT_EQ(dead->GetHitedCnt(2), 0);
    EXPECT_TRUE(FireNetCache::instance().buckets().empty());

    shot.chairId = kMe;
    commander.OnCommonHit(shot, &bullet->transform(), 9, Nodes({fish, dead}));
    EXPECT_EQ(fish->GetHitedCnt(kMe), 1);
    ASSERT_EQ(FireNetCache::instance().buckets().size(), 1u);
    const FireNetData& data = FireNetCache::instance().buckets()[0].second;
    // Only fire id 9 is there, so neither the empty shot 7 nor the other seat's shot 8 reached the
    // cache.
    EXPECT_EQ(data.fireIds, (std::vector<std::int32_t>{9}));
    ASSERT_EQ(data.victims.size(), 1u);
    EXPECT_EQ(data.victims[0].guid, 100);
    // One sound each for shots 8 and 9, although both touched two nodes.
    EXPECT_EQ(SoundsAsked(), 2);
}

// With the buff on, a touch still makes the sound but raises a miss, leaves no mark and caches
// nothing. Leaving the room ends the buff, and the same fish is then hit normally. The shots pass
// no bullet transform.
TEST_F(AttackCommanderTest, UnderTheBossBuffEveryTouchIsAMissUntilTheRoomIsLeft) {
    MonsterUnit* fish = Fish(100);
    EventDispatcher::instance().DispatchEvent("ON_UPDATE_BOSS_BUFF", {Value(0), Value(1), Value(1)});
    commander.OnCommonHit(shot, nullptr, 1, Nodes({fish}));
    EXPECT_EQ(SoundsAsked(), 1);
    EXPECT_EQ(events.Count("ON_BULLET_MISS"), 1u);
    EXPECT_EQ(fish->GetHitedCnt(kMe), 0);
    EXPECT_TRUE(FireNetCache::instance().buckets().empty());
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    commander.OnCommonHit(shot, nullptr, 2, Nodes({fish}));
    EXPECT_EQ(fish->GetHitedCnt(kMe), 1);
    EXPECT_EQ(FireNetCache::instance().buckets().size(), 1u);
}

TEST_F(AttackCommanderTest, ALightningFishAtItsRangesTopAddsNoFish) {
    Row(30, 201, 53).fish_type = SpecialFishType::Fish_Lightning;
    XmlCfgLoader::instance().m_cfgs[30] = {30, 1, 2};  // its own bonus is 2
    MonsterUnit* lightning = Fish(100, 30);
    // Fish 105, 110, 115, 120 and 125 are there to be picked up. A list that stays at one fish
    // thus shows that the bonus limit stopped it, not a lack of fish.
    for (int i = 1; i <= 5; ++i) Fish(100 + 5 * i);
    std::vector<MonsterUnit*> list{lightning};
    commander.ExtendHitList(list, kMe);
    EXPECT_EQ(list.size(), 1u);
    lightning->Die(kMe);
    commander.ExtendHitList(list, kMe);
    EXPECT_EQ(list.size(), 1u) << "a dead fish is not extended";
    // The loader is a shared instance, so the row added above is taken out again.
    XmlCfgLoader::instance().m_cfgs.erase(30);
}

TEST_F(AttackCommanderTest, ASkillHitIsSentAtOnceWithCountOneAndNoFireIdsEvenWhenEmpty) {
    MonsterUnit* fish = Fish(100);
    fish->isHitWeakPoint = true;  // a skill's report carries no weak point
    fish->Frozen = 1;
    MonsterUnit* dead = Fish(105);
    dead->Die(kMe);
    // The first two arguments are the factor and the net type. Dead and null entries are dropped
    // from the victims, which leaves just 100.
    commander.OnSkillHited(5, 3, {fish, dead, nullptr});
    commander.OnSkillHited(5, 3, {dead});
    auto reqs = sent.Named("fish_net");
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(VictimTags(reqs[0].value.get()), (std::vector<long long>{100}));
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "count"), 1);
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "frozen"), 1);
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "net_type"), 3);
    EXPECT_EQ(SpObject::GetInt(reqs[0].value, "factor"), 5);
    // The field is absent altogether, not an empty list.
    EXPECT_EQ(reqs[0].value->Find("fire_id"), nullptr);
    // With its one fish dead the second report has no victims, yet it is still sent with count 1.
    EXPECT_TRUE(VictimTags(reqs[1].value.get()).empty());
    EXPECT_EQ(SpObject::GetInt(reqs[1].value, "count"), 1);
    EXPECT_TRUE(FireNetCache::instance().buckets().empty()) << "not through the cache";
}

// Walks one commander through the kinds of kill in turn, clearing the recorders between steps. The
// awards switch and the script function changed on the way stay changed for the steps after them.
TEST_F(AttackCommanderTest, KillsShowTheirScoreCoinsAndAwardAndJiangQuanFishOfMineTheirGold) {
    Row(7, 201, 53).flyCoinNum = 4;  // the scripts' jiang-quan kind
    // Mine with a bonus: score, coins landing, award.
    commander.KillMonster(Kill(kMe, 1, 20));
    EXPECT_EQ(popups, (std::vector<std::string>{"20 own"}));
    EXPECT_EQ(flights, (std::vector<std::string>{"1:2 coins"}));
    // The landing passes on the chair, the fish bonus 2 and the amount won, 20. It is already here
    // because the flight recorder ends at once.
    EXPECT_EQ(*events.Last("PLAYER_FLY_COIN_END"),
              (ValueList{Value(kMe), Value(2), Value(std::int64_t{20})}));
    const ValueList award = *events.Last("SHOW_BIG_AWARD");
    ASSERT_EQ(award.size(), 8u);
    EXPECT_EQ(award[0].AsString(), "MonsterDie");
    EXPECT_EQ(award[4].AsInt(), 2);
    EXPECT_EQ(award[5].AsLong(), 20);
    // Bonus 0: neither pop-up nor flight, both events.
    popups.clear(), flights.clear(), events.Clear();
    commander.KillMonster(Kill(2, 1, 0));
    EXPECT_EQ(popups, (std::vector<std::string>{"0 other"}));  // the pop-up shows nothing for 0
    EXPECT_TRUE(flights.empty());
    EXPECT_EQ(events.Count("FLY_COIN_NUM_SHOW_SEAT_ASIDE"), 1u);
    EXPECT_EQ(events.Count("SHOW_BIG_AWARD"), 1u);
    // Two kills so far but one question: the kill of chair 2 did not go to the script.
    EXPECT_EQ(lua.DoString("return JiangQuanFishLogic.asked")[0].AsInt(), 1) << "only my kills ask";

    // Jiang-quan of mine: the gold event alone with a bonus, the drop without.
    events.Clear();
    // The two item lists go together by position: one piece of item 5.
    Victim jq = Kill(kMe, 7, 30);
    jq.itemId = std::vector<std::int32_t>{5};
    jq.itemCount = std::vector<std::int32_t>{1};
    commander.KillMonster(jq);
    // The item is attached here as well, but with a bonus of 30 the gold event replaces the drop
    // along with the award.
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"SHOW_JIANGQUANFISH_GOLD_ANIM"}));
    events.Clear();
    jq.bonus = 0;
    commander.KillMonster(jq);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"SHOW_DROP_ANIM"}));
    // The same kind of another chair is an ordinary kill.
    events.Clear();
    jq.chair_id = 2;
    commander.KillMonster(jq);
    // Chair 2 gets the ordinary events even with bonus 0, and the drop comes after the award.
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"FLY_COIN_NUM_SHOW_SEAT_ASIDE", "SHOW_BIG_AWARD", "SHOW_DROP_ANIM"}));

    // Awards off: nothing shown, the drop still comes; no row: no award.
    events.Clear(), popups.clear();
    commander.EnableAwardEffect(false);
    commander.KillMonster(jq);
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"SHOW_DROP_ANIM"}));
    // Switched on again before the next step, which would otherwise show nothing for the wrong
    // reason.
    commander.EnableAwardEffect(true);
    events.Clear();
    // Kind 999 has no row, so even a bonus of 10 gives neither a pop-up nor an event.
    commander.KillMonster(Kill(2, 999, 10));
    EXPECT_TRUE(events.seen().empty());
    EXPECT_TRUE(popups.empty());
    // A failing script check counts as no jiang-quan fish.
    lua.DoString("function JiangQuanFishLogic.CheckIsJiangQuanFish() error('broken') end");
    // When the script throws, my kill of kind 7 takes the ordinary path and shows the big award in
    // place of the gold.
    commander.KillMonster(Kill(kMe, 7, 30));
    EXPECT_EQ(events.Count("SHOW_BIG_AWARD"), 1u);
}

// Sends bullet requests as events, two that must be refused and one that must fly. Screen, camera
// and border are set up first, since the last bullet has to reach the border, and the fixed frame
// rate keeps its flight repeatable.
TEST_F(AttackCommanderTest, AFireRequestNeedsTenValuesAndAWeaponRowAndANullNetTypeIsOne) {
    engine::Screen::SetResolution(1280, 720);
    cam->orthographic = false;
    cam->fieldOfView = 60;
    ColliderManager::Init();
    ScreenBorder::resetBorder();
    ScreenBorder::InitBorder();
    Fps::SetFpsForTests(30);
    auto weapon = std::make_shared<WeaponCfgItem>();
    weapon->speed = 3.5f;
    auto res = std::make_shared<WeaponResCfgItem>();
    res->bullet_prefab = 701;
    // Both points have depth 2 and the same horizontal position; going from 0.5 to 0.9 in height
    // makes the shot fly straight up.
    const Value from = Value::Native(std::make_shared<Vector3>(cam->ViewportToWorldPoint({0.5f, 0.5f, 2})));
    const Value to = Value::Native(std::make_shared<Vector3>(cam->ViewportToWorldPoint({0.5f, 0.9f, 2})));
    auto request = [&](ValueList args) {
        EventDispatcher::instance().DispatchEvent("REQ_MAKE_BULLET", args);
    };

    // Nine values, one short: the request is logged and dropped.
    request({from, to, 90, kMe, 10, Value::Native(weapon), Value::Native(res), Value(), -1});
    EXPECT_TRUE(log.Contains("AttackCommander REQ_MAKE_BULLET needs ten values, got 9"));
    // Ten values, but a text where the weapon row belongs, so the count passes and the type check
    // refuses it.
    request({from, to, 90, kMe, 10, Value("no row"), Value::Native(res), 1, -1, 3});
    EXPECT_TRUE(log.Contains("AttackCommander REQ_MAKE_BULLET without a weapon row, 10 values"));
    EXPECT_EQ(commander.GetMyFlyingBulletCnt(), 0);

    // The eighth value, the net type, is null and the bullet is made all the same.
    request({from, to, 90, kMe, 10, Value::Native(weapon), Value::Native(res), Value(), -1, 3});
    EXPECT_EQ(commander.GetMyFlyingBulletCnt(), 1);
    // It flies up to the border and ends there on no fish.
    for (int i = 0; i < 200 && events.Count("ON_BULLET_HITED_NONE") == 0; ++i) Frame();
    // The loop above gives up after 200 frames, so a bullet that never ends fails here instead of
    // hanging the test.
    ASSERT_EQ(events.Count("ON_BULLET_HITED_NONE"), 1u);
    const ValueList none = *events.Last("ON_BULLET_HITED_NONE");
    EXPECT_EQ(none[1].AsInt(), 10);
    EXPECT_EQ(none[2].AsInt(), 1) << "a null net type is 1";
    // The bullet leaves the flying count when it ends, even without hitting a fish.
    EXPECT_EQ(commander.GetMyFlyingBulletCnt(), 0);
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM", {});
    // Frame rate, border and resolution are global, so they are put back for the tests that
    // follow.
    Fps::SetFpsForTests(0);
    ScreenBorder::resetBorder();
    engine::Screen::Reset();
}

}  // namespace
}  // namespace client::fishtest
