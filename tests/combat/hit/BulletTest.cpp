// Bullets and their controllers against the real hit detector, over fish of
// the fish world's test rows whose circles the tests register themselves,
// on the stepped clock. A perspective camera at z -10 looks along +z: fish
// swim at depth 10, bullets fly at depth 2, where the play field's border is.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../fish/world/FishWorldFixture.h"
#include "combat/ScreenBorder.h"
#include "combat/fire/SoldierMgr.h"
#include "combat/hit/BulletCurve.h"
#include "combat/hit/BulletMgr.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/LaserBullet.h"
#include "combat/hit/NormalBullet.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "effects/Fps.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"

namespace client::fishtest {
namespace {

// A copy of one report, with the fish already turned into guids, so a test can compare it after
// the bullet is pooled or the fish are cleared.
struct Hit {
    std::int32_t fireId = 0;
    std::vector<std::int64_t> guids;  // of the fish of each collider node, -1 for an unknown node
    float time = 0;
};

// Sets up the singletons and statics that bullets depend on and undoes this after each test, since
// they outlive the fixture. Tests change weapon and res before firing, fire through Shot and Fire,
// step the frames and read the outcome from reports.
class BulletTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // Resolution and camera are set before the border is initialised further down, and At()
        // and the pointer positions in the tests rely on the same values.
        engine::Screen::SetResolution(1280, 720);
        cam->orthographic = false;
        cam->fieldOfView = 60;
        ColliderManager::Init();
        hits = ColliderManager::instance();
        ScreenBorder::resetBorder();
        ScreenBorder::InitBorder();
        // The tests give each fish a circle of their own size.
        savedAddFish_ = FishCombatPort::addFishCircle;
        FishCombatPort::addFishCircle = nullptr;
        MyInfoMgr::instance().SetUid(std::string("me"));
        SeatManager::instance().Reset();
        // The local player sits on chair 0, which is also the default chair of Shot(), so a shot
        // is the local player's unless a test names another chair.
        SeatManager::instance().SetChairId("me", 0);
        // Above the 25 fps at which other seats' bullets explode at the border, so that rule stays
        // out of tests that don't set their own rate.
        Fps::SetFpsForTests(30);
        BulletMgr::instance().ClearAll();
        BulletFollowCtrler::ResetChoice();
        // Row 2 is worth more than row 1, which decides the richest fish in the follow tests.
        Row(1, 201, 53).bonus = 2;
        Row(2, 201, 53).bonus = 5;
        res.id = 101;
        res.bullet_prefab = 701;
        weapon.speed = 3.5f;
        weapon.radius2 = 60;
    }
    void TearDown() override {
        // Bullets go first: their report callbacks point into this fixture and must not outlive
        // it.
        BulletMgr::instance().ClearAll();
        BulletFollowCtrler::ResetChoice();
        engine::Input::Reset();
        SeatManager::instance().Reset();
        MyInfoMgr::instance().SetUid(std::nullopt);
        Fps::SetFpsForTests(0);
        ScreenBorder::resetBorder();
        engine::Screen::Reset();
        FishCombatPort::addFishCircle = savedAddFish_;
        FishWorldTest::TearDown();
    }

    // A still fish at that viewport point with a 20 px circle in the hit
    // detector (none when `hittable` is off).
    MonsterUnit* Fish(std::int32_t guid, float vx, float vy, std::int32_t row = 1, bool hittable = true) {
        MonsterUnit* f = Create(guid, row);
        EXPECT_NE(f, nullptr);
        // Without this the fish could swim away from the point the test chose for it.
        f->DisableMovement(true);
        PlaceAt(f, vx, vy);
        if (hittable)
            for (const auto& node : f->GetMonsterColliderTrans()) hits->AddFish(node.Get(), 0.2f);
        return f;
    }
    // The third coordinate is the distance from the camera, so depth 2 seen from z -10 is world z
    // -8.
    Vector3 At(float vx, float vy) const { return cam->ViewportToWorldPoint({vx, vy, 2}); }
    // Makes a shot whose target point lies 0.3 of the screen height above its start, whatever the
    // angle; tests that care about the target overwrite it. The shot holds pointers to the
    // fixture's weapon and res, so values set there before firing are the ones it carries.
    BulletShot Shot(float vx, float vy, float angle, std::int32_t chair = 0) {
        BulletShot s;
        s.weapon = &weapon;
        s.res = &res;
        s.from = At(vx, vy);
        s.to = At(vx, vy + 0.3f);
        s.angle = angle;
        s.chairId = chair;
        s.fireId = 7;
        // Guids are looked up during the report, while the nodes still belong to living fish. An
        // empty list still adds a Hit, so a bullet that ends on nothing is counted too.
        s.report = [this](IBullet& b, const TransformList& fish) {
            Hit h{b.GetFireId(), {}, engine::Time::time()};
            for (engine::Transform* t : fish) {
                auto* unit = mgr().GetMonsterUnitByColliderTrans(t);
                h.guids.push_back(unit ? unit->guid : -1);
            }
            reports.push_back(h);
        };
        return s;
    }
    // Gives null when the weapon's bullet template does not exist.
    NormalBullet* Fire(const BulletShot& s) { return BulletMgr::instance().MakeBullet<NormalBullet>(s); }
    static std::int64_t Guid(MonsterUnit* f) { return f->guid; }

    ColliderManager* hits = nullptr;
    WeaponCfgItem weapon;
    WeaponResCfgItem res;
    std::vector<Hit> reports;
    decltype(FishCombatPort::addFishCircle) savedAddFish_;
};

// Fish 100 stands straight above the muzzle and fish 101 off to the side, so the report must name
// the first alone. The rest follows the bullet out of the hit detector and the flying count into
// the pool.
TEST_F(BulletTest, AShotFliesAlongItsAngleAndEndsOnTheFishItTouches) {
    MonsterUnit* fish = Fish(100, 0.5f, 0.7f);
    Fish(101, 0.2f, 0.7f);
    NormalBullet* b = Fire(Shot(0.5f, 0.2f, 90));
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->velocity.x, 0, 1e-4);
    EXPECT_NEAR(b->velocity.y, 3.5f, 1e-4);
    EXPECT_EQ(b->sceneObject()->parent()->name(), "bulletRoot");
    EXPECT_EQ(hits->NumberOfBullet(), 1);
    EXPECT_TRUE(frames.StepUntil([&] { return !reports.empty(); }, 200));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].guids, std::vector<std::int64_t>{Guid(fish)});
    EXPECT_EQ(reports[0].fireId, 7);
    EXPECT_EQ(hits->NumberOfBullet(), 0);
    EXPECT_EQ(BulletMgr::instance().GetFlyingBulletCnt(0), 0);
    // The pool parks objects by their template id, here 701.
    EXPECT_EQ(BulletMgr::instance().pool().ParkedCount(701), 1u);
    EXPECT_FALSE(b->sceneObject()->activeSelf());
    frames.Step(10);
    EXPECT_EQ(reports.size(), 1u) << "one report per shot";

    // Angle 0 goes left, 180 right.
    NormalBullet* left = Fire(Shot(0.5f, 0.5f, 0));
    EXPECT_EQ(left, b) << "the parked object is reused";
    EXPECT_NEAR(left->velocity.x, -3.5f, 1e-4);
    EXPECT_NEAR(Fire(Shot(0.5f, 0.5f, 180))->velocity.x, 3.5f, 1e-4);
}

TEST_F(BulletTest, ACornerBounceFlipsBothAndPingpongTwoEndsAtTheThirdContact) {
    weapon.pingpong = 1;
    NormalBullet* corner = Fire(Shot(0.5f, 0.5f, 90));
    // Starts 0.01 inside both borders, so a single frame at speed 2 on each axis crosses both. The
    // contact flips x and y together, puts the bullet back 0.05 inside and still counts as one
    // bounce, which a limit of 1 allows.
    corner->transform().SetPosition({ScreenBorder::bdMaxX - 0.01f, ScreenBorder::bdMaxY - 0.01f, -8});
    corner->velocity = {2, 2, 0};
    frames.Step();
    EXPECT_NEAR(corner->velocity.x, -2, 1e-5);
    EXPECT_NEAR(corner->velocity.y, -2, 1e-5);
    EXPECT_NEAR(corner->transform().position().x, ScreenBorder::bdMaxX - 0.05f, 1e-4)
        << "the template's margin";
    EXPECT_EQ(corner->pingpong().bounces(), 1);
    EXPECT_FALSE(corner->finished);
    // Parked by hand, so that the reports checked below can come from the second bullet alone.
    corner->Recycle();

    weapon.pingpong = 2;
    NormalBullet* b = Fire(Shot(0.5f, 0.5f, 90));
    bool flewOnAfterTwo = false;
    ASSERT_TRUE(frames.StepUntil(
        [&] {
            // Sampled every frame, because the state between the second and third contact is gone
            // by the time the report arrives. With a limit of 2, contacts one and two rebound and
            // the third ends the flight with the count at 3.
            flewOnAfterTwo = flewOnAfterTwo || (b->pingpong().bounces() == 2 && !b->finished);
            return !reports.empty();
        },
        500));
    EXPECT_TRUE(flewOnAfterTwo);
    EXPECT_EQ(b->pingpong().bounces(), 3);
    EXPECT_TRUE(reports[0].guids.empty()) << "nothing under the net at the border";
}

TEST_F(BulletTest, AnotherSeatsBulletExplodesAtTheBorderWhenFramesDrop) {
    weapon.pingpong = 2;
    // The pair 25 and 26 fixes the threshold as inclusive. Chair 0 at 25 fps shows that the local
    // player's bullets keep bouncing, and 10 fps on chair 1 that the rule holds further down and
    // for another seat.
    struct Case {
        int fps;
        std::int32_t chair;
        bool explodes;
    } cases[] = {{25, 3, true}, {26, 3, false}, {25, 0, false}, {10, 1, true}};
    for (const auto& c : cases) {
        Fps::SetFpsForTests(c.fps);
        reports.clear();
        NormalBullet* b = Fire(Shot(0.5f, 0.9f, 90, c.chair));
        frames.StepUntil([&] { return b->pingpong().bounces() > 0; }, 100);
        EXPECT_EQ(b->finished, c.explodes) << c.fps << " fps, chair " << c.chair;
        EXPECT_EQ(reports.size(), c.explodes ? 1u : 0u) << c.fps << " fps, chair " << c.chair;
        // A bullet that bounced is still flying and could report into the next case.
        if (!b->finished) b->Recycle();
    }
}

// The bullet starts at height 0.1 with its target at 0.6. It must ignore the fish at 0.35 on the
// way, find nothing at 0.6, drop its target and then hit the fish at 0.8 like an ordinary bullet.
TEST_F(BulletTest, ATargetBulletPassesOverFishAndFliesOnFromAnEmptyTargetPoint) {
    weapon.target = true;
    Fish(100, 0.5f, 0.35f);
    MonsterUnit* beyond = Fish(101, 0.5f, 0.8f);
    BulletShot s = Shot(0.5f, 0.1f, 90);
    s.to = At(0.5f, 0.6f);
    NormalBullet* b = Fire(s);
    EXPECT_TRUE(b->target().IsActive());
    ASSERT_TRUE(frames.StepUntil([&] { return !reports.empty(); }, 300));
    EXPECT_FALSE(b->target().IsActive());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].guids, std::vector<std::int64_t>{Guid(beyond)});

    // A target point behind the bullet is reached at once.
    s = Shot(0.5f, 0.5f, 90);
    s.to = At(0.5f, 0.2f);
    b = Fire(s);
    // Reaching the point is true right after firing, but the target is cleared only when a frame
    // runs.
    EXPECT_TRUE(b->target().IsActive());
    EXPECT_TRUE(b->target().IsReachTargetPos());
    frames.Step();
    EXPECT_FALSE(b->target().IsActive()) << "nothing there: an ordinary bullet from here";
    EXPECT_FALSE(b->finished);
}

TEST_F(BulletTest, ATargetPointWithFishUnderTheNetEndsTheFlightThere) {
    weapon.target = true;
    weapon.lightning = 0;
    MonsterUnit* there = Fish(100, 0.5f, 0.6f);
    BulletShot s = Shot(0.5f, 0.1f, 90);
    // Slightly below the fish at 0.6, so the bullet stops at its target point and the net there
    // still overlaps the fish.
    s.to = At(0.5f, 0.58f);
    NormalBullet* b = Fire(s);
    ASSERT_TRUE(frames.StepUntil([&] { return !reports.empty(); }, 300));
    EXPECT_TRUE(b->finished);
    EXPECT_EQ(reports[0].guids, std::vector<std::int64_t>{Guid(there)});
}

// Four fish stand in line at heights 0.3, 0.45, 0.6 and 0.75. The first three give one report
// each, and the bullet is finished before it can reach the fourth.
TEST_F(BulletTest, ThroughThreeReportsTwiceApartAndEndsOnTheThird) {
    weapon.through = 3;
    std::vector<std::int64_t> fish;
    for (int k = 0; k < 4; ++k)
        fish.push_back(Guid(Fish(100 + k, 0.5f, 0.3f + 0.15f * static_cast<float>(k))));
    NormalBullet* b = Fire(Shot(0.5f, 0.1f, 90));
    ASSERT_TRUE(frames.StepUntil([&] { return b->finished; }, 300));
    ASSERT_EQ(reports.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reports[k].guids, std::vector<std::int64_t>{fish[k]}) << k;
    // Consecutive reports are at least 0.05 s apart; the small allowance covers float rounding.
    EXPECT_GE(reports[1].time - reports[0].time, 0.05f - 1e-4f);
}

// The bullet starts midway between a fish above and one below. With 3 it hits above, turns back to
// the one below, turns again and ends above: three reports from two rebounds. 0 and 1 both stop at
// the first hit.
TEST_F(BulletTest, ConvoluteZeroAndOneEndAtTheFirstHitThreeReboundsTwice) {
    for (std::int32_t convolute : {0, 1, 3}) {
        SCOPED_TRACE(convolute);
        reports.clear();
        weapon.convolute = convolute;
        // The value is worked into the guids, giving 100 and 101, then 110 and 111, then 130 and
        // 131, so no round reuses a fish of an earlier one.
        const std::int64_t above = Guid(Fish(100 + convolute * 10, 0.5f, 0.75f));
        const std::int64_t below = Guid(Fish(101 + convolute * 10, 0.5f, 0.25f));
        NormalBullet* b = Fire(Shot(0.5f, 0.5f, 90));
        ASSERT_TRUE(frames.StepUntil([&] { return b->finished; }, 400));
        const std::vector<std::vector<std::int64_t>> want =
            convolute == 3 ? std::vector<std::vector<std::int64_t>>{{above}, {below}, {above}}
                           : std::vector<std::vector<std::int64_t>>{{above}};
        ASSERT_EQ(reports.size(), want.size());
        for (size_t k = 0; k < want.size(); ++k) EXPECT_EQ(reports[k].guids, want[k]) << k;
        // Both are cleared, as the fish and their circles in the hit detector are kept separately
        // and a leftover circle could catch the next bullet.
        mgr().ClearAllMonster();
        hits->Clear();
    }
}

// Fish 6 is the one with a circle, so the bullet has to strike it first. The chain then walks the
// fish in order and looks at five, 0 to 4. Fish 1 is off screen and drops out without a
// replacement, so fish 5 is left out although it is visible.
TEST_F(BulletTest, LightningFiveChainsTheOnScreenFishAmongTheFirstFiveOfTheWalk) {
    weapon.lightning = 5;
    std::vector<std::int64_t> g;
    for (int k = 0; k < 7; ++k) {
        const bool off = k == 1;
        g.push_back(Guid(
            Fish(100 + k, off ? 1.5f : 0.1f + 0.05f * static_cast<float>(k), off ? 0.5f : 0.9f, 1, k == 6)));
    }
    // Moved from the row at the top into the bullet's path.
    PlaceAt(mgr().GetMonsterUnitByGuid(g[6]), 0.5f, 0.6f);
    NormalBullet* b = Fire(Shot(0.5f, 0.3f, 90));
    EXPECT_EQ(b->lightning().limit(), 5);
    ASSERT_TRUE(frames.StepUntil([&] { return b->finished; }, 300));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].guids, (std::vector<std::int64_t>{g[6], g[0], g[2], g[3], g[4]}));
    engine::SceneObject* particles = ParticleManager::instance().root();
    ASSERT_NE(particles, nullptr);
    int chains = 0, sparks = 0;
    for (engine::SceneObject* o : particles->children()) {
        // Adds 1 for a name that begins with the prefix. Five fish in the chain need four links
        // between them and one spark each.
        chains += o->name().find("lightning_chain") == 0;
        sparks += o->name().find("lightning_spark") == 0;
    }
    EXPECT_EQ(chains, 4);
    EXPECT_EQ(sparks, 5);
}

TEST_F(BulletTest, AFollowBulletEndsAtItsFishEvenWithNothingCaught) {
    weapon.follow = true;
    // Has no circle, so the net catches nothing and the bullet can end only by reaching the fish
    // it follows.
    MonsterUnit* fish = Fish(100, 0.8f, 0.8f, 1, false);
    // Set up before the shot so that the events sent during the flight are recorded.
    EventSpy follow{{"UPDATE_FOLLOW_BULLET_TARGET", "UPDATE_FOLLOW_BULLET_FISH_ICON"}};
    NormalBullet* b = Fire(Shot(0.5f, 0.1f, 90));
    EXPECT_FALSE(b->registered()) << "follow bullets never register with the hit detector";
    ASSERT_TRUE(frames.StepUntil([&] { return b->finished; }, 300));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].guids.empty());
    EXPECT_EQ(BulletFollowCtrler::fixedMonsterUnit(), fish);
    ASSERT_EQ(follow.Count("UPDATE_FOLLOW_BULLET_TARGET"), 1u);
    EXPECT_EQ(follow.Last("UPDATE_FOLLOW_BULLET_FISH_ICON")->at(0).AsString(), "fishicon_013");

    // The pooled object takes the next shot's own speed.
    weapon.speed = 1.5f;
    NormalBullet* again = Fire(Shot(0.5f, 0.1f, 90));
    ASSERT_EQ(again, b);
    frames.Step();
    EXPECT_NEAR(again->velocity.magnitude(), 1.5f, 1e-4);
}

// With no pointer held and nothing remembered, the richer fish is picked. Holding the pointer near
// the poorer one changes the local choice, and that choice stays after release.
TEST_F(BulletTest, AHeldPointerPicksTheNearestFishOnlyForTheLocalSeat) {
    MonsterUnit* poor = Fish(100, 0.2f, 0.5f, 1, false);
    MonsterUnit* rich = Fish(101, 0.8f, 0.5f, 2, false);
    EXPECT_EQ(BulletFollowCtrler::GetTargetMonster(), rich);
    // Pointer positions are in pixels: viewport 0.2, 0.5 becomes 256, 360 on the 1280 by 720
    // screen, right on the poor fish.
    engine::Input::SetMousePosition({0.2f * 1280, 0.5f * 720, 0});
    engine::Input::PressMouseButton(0);
    EXPECT_EQ(BulletFollowCtrler::GetTargetMonster(), poor);
    EXPECT_EQ(BulletFollowCtrler::GetRichestMonster(), rich) << "other seats ignore the pointer";
    engine::Input::ReleaseMouseButton(0);
    EXPECT_EQ(BulletFollowCtrler::GetTargetMonster(), poor) << "the remembered choice";

    // Another seat's follow bullet goes for the richest and leaves the choice alone.
    weapon.follow = true;
    NormalBullet* other = Fire(Shot(0.5f, 0.1f, 90, 4));
    // The pointer is still over the poor fish, so a bullet that heeded it would go for the wrong
    // one.
    engine::Input::PressMouseButton(0);
    frames.Step(2);
    EXPECT_EQ(other->follow().currentTarget(), rich);
    EXPECT_EQ(BulletFollowCtrler::fixedMonsterUnit(), poor);
    NormalBullet* mine = Fire(Shot(0.5f, 0.1f, 90, 0));
    frames.Step(2);
    EXPECT_EQ(mine->follow().currentTarget(), poor);
}

// Follows one laser along its own clock: no width before the first frame, one report at half a
// second, and back in the pool after a full second. It takes no place in the hit detector, yet
// counts as a flying bullet until it is pooled.
TEST_F(BulletTest, TheLaserReportsOnceAtHalfASecondUnderItsFireIdAndIsPooledAfterOne) {
    weapon.attack_type = 1;
    res.bullet_prefab = 751;
    MonsterUnit* fish = Fish(100, 0.5f, 0.8f);
    BulletShot s = Shot(0.5f, 0.1f, 90);
    s.fireId = 9;
    auto* laser = dynamic_cast<LaserBullet*>(BulletMgr::instance().MakeBulletOfWeapon(s));
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(hits->NumberOfBullet(), 0);
    ASSERT_NE(laser->line(), nullptr);
    EXPECT_FLOAT_EQ(laser->line()->startWidth, 0);
    frames.Step();
    EXPECT_FLOAT_EQ(laser->line()->startWidth, 0.3f);
    EXPECT_FLOAT_EQ(laser->line()->endWidth, 0.2f);
    // The beam runs straight up for 100 units from its first point.
    EXPECT_NEAR(laser->line()->positions[1].y - laser->line()->positions[0].y, 100, 1e-3);
    // Stops just short of the half second to show that nothing is reported early; the four frames
    // after it cross the mark.
    frames.StepUntil([&] { return laser->elapsed >= 0.48f; });
    EXPECT_TRUE(reports.empty());
    frames.Step(4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fireId, 9);
    EXPECT_EQ(reports[0].guids, std::vector<std::int64_t>{Guid(fish)});
    EXPECT_EQ(BulletMgr::instance().GetFlyingBulletCnt(0), 1);
    // Runs past the end of the laser's life, then a few frames more to show that no second report
    // follows.
    frames.StepUntil([&] { return laser->elapsed >= 1.0f; });
    frames.Step(3);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(BulletMgr::instance().GetFlyingBulletCnt(0), 0);
    EXPECT_EQ(BulletMgr::instance().pool().ParkedCount(751), 1u);
    EXPECT_NEAR(laser->line()->startWidth, 0, 1e-4);
}

TEST_F(BulletTest, FlyingCountsPerChairPoolingAndLeavingTheRoom) {
    BulletMgr& bullets = BulletMgr::instance();
    Fire(Shot(0.3f, 0.5f, 90, 0));
    Fire(Shot(0.4f, 0.5f, 90, 0));
    NormalBullet* third = Fire(Shot(0.5f, 0.5f, 90, 2));
    EXPECT_EQ(bullets.GetFlyingBulletCnt(0), 2);
    EXPECT_EQ(bullets.GetFlyingBulletCnt(2), 1);
    EXPECT_EQ(bullets.GetFlyingBulletCnt(5), 0);
    EXPECT_EQ(hits->NumberOfBullet(), 3);

    // A parked bullet whose object is gone is replaced.
    third->Recycle();
    EXPECT_EQ(bullets.GetFlyingBulletCnt(2), 0);
    EXPECT_EQ(bullets.pool().ParkedCount(701), 1u);
    // The pool still lists this object as parked, so the next shot must notice that it is dead and
    // make a new one.
    engine::DestroyImmediate(third->sceneObject());
    NormalBullet* fresh = Fire(Shot(0.5f, 0.5f, 90, 2));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->IsAlive());
    EXPECT_EQ(bullets.GetFlyingBulletCnt(2), 1);

    // Leaving takes every circle off the hit detector first.
    bullets.ClearAll();
    EXPECT_EQ(hits->NumberOfBullet(), 0);
    EXPECT_EQ(bullets.GetFlyingBulletCnt(0), 0);
    // The hit detector and the counts are empty at once, but the root object is looked for after a
    // frame has passed.
    frames.Step();
    EXPECT_EQ(engine::Scene::Find("bulletRoot"), nullptr);

    // A missing template makes nothing and counts nothing.
    res.bullet_prefab = 7777;
    EXPECT_EQ(Fire(Shot(0.5f, 0.5f, 90, 1)), nullptr);
    EXPECT_EQ(bullets.GetFlyingBulletCnt(1), 0);
    EXPECT_TRUE(log.Contains("BulletPool CreateBullet: no bullet template 7777"));
}

// Fourteen local bullets plus three from chair 1 make 17 in flight, yet the limit must not apply,
// because it counts the local chair alone. The fifteenth local bullet then blocks firing.
TEST_F(BulletTest, FifteenBulletsInFlightHoldTheLocalPlayersFire) {
    SoldierMgr& players = SoldierMgr::instance();
    for (int k = 0; k < 14; ++k) Fire(Shot(0.05f + 0.06f * static_cast<float>(k), 0.5f, 90, 0));
    for (int k = 0; k < 3; ++k) Fire(Shot(0.5f, 0.5f, 90, 1));
    // Compared with the soldier's own answer rather than with true, since the weapon may refuse
    // for reasons of its own.
    EXPECT_EQ(players.MyCanFire(), players.mySoldier().CanFire()) << "14 of mine: the weapon decides";
    Fire(Shot(0.95f, 0.5f, 90, 0));
    EXPECT_FALSE(players.MyCanFire());
    EXPECT_FALSE(players.MyFire());
}

// With no bounces allowed, each bullet ends with a report at its first border contact, so a round
// finishes by itself once all five are parked.
TEST_F(BulletTest, NothingIsMadeOnceTheBulletsAreWarm) {
    weapon.pingpong = 0;
    auto round = [&] {
        for (int k = 0; k < 5; ++k) Fire(Shot(0.1f + 0.2f * static_cast<float>(k), 0.5f, 90));
        frames.StepUntil([] { return BulletMgr::instance().GetFlyingBulletCnt(0) == 0; }, 200);
    };
    round();
    engine::SceneObject* root = BulletMgr::instance().pool().Root();
    // Parked bullets stay children of the root, so the child count tells how many were made in
    // total. It must stay at 5 while four rounds of five bring 20 reports.
    const int made = root->childCount();
    EXPECT_EQ(made, 5);
    for (int r = 0; r < 3; ++r) round();
    EXPECT_EQ(root->childCount(), made);
    EXPECT_EQ(reports.size(), 20u);
}

// The template has two curve parts that sway to opposite sides and are driven by the length of the
// flight.
TEST_F(BulletTest, CurvesSwayOverTheFlightToTheTargetPoint) {
    weapon.target = true;
    res.bullet_prefab = 702;
    BulletShot s = Shot(0.5f, 0.1f, 90);
    NormalBullet* b = Fire(s);
    auto curves = b->sceneObject()->GetComponentsInChildren<BulletCurve>(true);
    ASSERT_EQ(curves.size(), 2u);
    // Twice the flight time, distance over speed. The sway runs through a full sine per period, so
    // the flight covers half of it: the parts leave the line, are widest midway and are back on it
    // at the target.
    const float period = Vector3::Distance(s.to, s.from) / 3.5f * 2;
    for (BulletCurve* c : curves) {
        EXPECT_TRUE(c->enabled());
        EXPECT_NEAR(c->period, period, 1e-4);
    }
    frames.Step(5);
    for (BulletCurve* c : curves) {
        // The absolute value keeps each part on its own side, negative x for the left one and
        // positive for the other.
        const float x = c->amplitude * std::fabs(std::sin(c->elapsed() / c->period * 2 * 3.1415927f));
        EXPECT_NEAR(c->transform().localPosition().x, c->left ? -x : x, 1e-5);
        EXPECT_NE(c->transform().localPosition().x, 0);
    }
    // The bullet goes back to the pool and is fired again from the same object, so the curves
    // collected above are still the ones to check. Their offset from the first flight must be
    // gone.
    b->Recycle();
    weapon.target = false;
    b = Fire(s);
    for (BulletCurve* c : curves) {
        EXPECT_FALSE(c->enabled()) << "no sway without a target";
        EXPECT_EQ(c->transform().localPosition().x, 0);
    }
}

}  // namespace
}  // namespace client::fishtest
