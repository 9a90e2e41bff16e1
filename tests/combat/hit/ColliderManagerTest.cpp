/*
 * Checks the collider manager's frame cycle in screen pixels: fixed steps project fish to circles
 * and test bullets against them on every second step, hits wait in a queue, and one leaves it per
 * frame through the bullet's callback. The fixture sets up screen, camera and manager in that
 * order, with helpers that place objects by pixel and record delivered names. Tests register
 * objects, step frames, then compare names and queue length. Portals, the gun fort, debug traces
 * and the immediate catch queries are covered too, and a last test builds the manager without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/hit/ColliderManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::ColliderManager;
using client::GlobalObjs;
using client::HitedCallBack;
using client::TransformList;
using engine::Transform;
using engine::Vector3;
using Names = std::vector<std::string>;

namespace {

Names NamesOf(const TransformList& list) {
    Names out;
    // A null entry shows up as "<null>" in a comparison instead of crashing the test.
    for (Transform* t : list) out.push_back(t ? t->name() : "<null>");
    return out;
}

// A pinhole main camera at the origin looking along +z on a 1280 x 720
// screen (screen factor 1), one fixed step per frame. At depth 10 a fish of
// world radius 0.2 is a 20 px circle and a bullet of radius 100 a 10 px one.
class HitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
        GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
        ColliderManager::Init();
        mgr = ColliderManager::instance();
        // Fixed steps run on the time of the frames before: after this one,
        // every frame of 0.02 s runs one.
        frames.Step(1);
    }
    void TearDown() override {
        GlobalObjs::s_mainCam.Reset();
        engine::Screen::Reset();
    }

    Transform* At(const std::string& name, float sx, float sy, float depth = 10) {
        Transform* t = &engine::SceneObject::Create(name)->transform();
        Move(t, sx, sy, depth);
        return t;
    }
    void Move(Transform* t, float sx, float sy, float depth = 10) {
        t->SetPosition(cam->ScreenToWorldPoint(Vector3(sx, sy, depth)));
    }
    Transform* Fish(const std::string& name, float sx, float sy, float depth = 10) {
        Transform* t = At(name, sx, sy, depth);
        mgr->AddFish(t, 0.2f);
        return t;
    }
    HitedCallBack Recorder(std::vector<Names>& into) {
        // The names are copied during the call, so a test can compare them after objects have
        // moved or gone. The vector is held by reference and has to outlive the frames stepped
        // while the callback is registered.
        return [&into](const TransformList& list) { into.push_back(NamesOf(list)); };
    }
    // The bullet's own radius is fixed at 100, which is 10 px; only the net varies. With a net of
    // 0 a fish is listed only if its own circle reaches the bullet's centre.
    Transform* Bullet(const std::string& name, float sx, float sy, std::vector<Names>& hits,
                      float net = 600) {
        Transform* t = At(name, sx, sy);
        mgr->AddBullet(t, 100, net, Recorder(hits));
        return t;
    }

    // At 0.02 s a frame runs one fixed step, so Step(2) right after SetUp ends on the frame with
    // the first detection pass.
    testsupport::FrameDriver frames{0.02f};
    engine::Camera* cam = nullptr;
    ColliderManager* mgr = nullptr;
};

TEST_F(HitTest, OneBulletsNetListsEveryFishUnderItAndOnlyThose) {
    Fish("A", 660, 360);
    // B and C lie 60 px from the bullet, beyond the 10 + 20 = 30 px at which the circles touch, so
    // only the net can bring them in. A, 20 px away, is the fish that sets the bullet off.
    Fish("B", 700, 360);
    Fish("C", 580, 360);
    Fish("far", 900, 360);
    std::vector<Names> hits;
    Bullet("b", 640, 360, hits);
    frames.Step(1);
    EXPECT_TRUE(hits.empty()) << "the pass runs on every second fixed step";
    frames.Step(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], (Names{"A", "B", "C"}));
}

TEST_F(HitTest, NetSmallerThanTheBulletCanMissTheFishItTouchedAndQueueNothing) {
    Fish("A", 665, 360);  // 25 px away: touches the 10 px bullet, outside the 0 px net
    std::vector<Names> hits;
    Bullet("b", 640, 360, hits, 0);
    // Four steps give two passes, so the bullet touches the fish twice and still queues nothing.
    frames.Step(4);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(mgr->pendingHits(), 0u);
}

TEST_F(HitTest, AWaitingBulletGetsNoSecondHitAndTwoBulletsComeOnConsecutiveFrames) {
    Fish("A", 640, 360);
    Fish("B", 200, 200);
    std::vector<Names> hits;
    Bullet("first", 640, 360, hits, 0);
    Bullet("second", 200, 200, hits, 0);
    // Four fixed steps in one frame: two passes before the frame's delivery.
    frames.Step(1, 0.08f);
    // The first bullet touches its fish in both passes, but while its hit waits the second pass
    // adds no other. Two hits were queued and one was delivered, which leaves 2 - 1 = 1.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], Names{"A"});
    EXPECT_EQ(mgr->pendingHits(), 1u) << "one hit each, not two for the first bullet";
    frames.Step(1, 0.02f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1], Names{"B"});
}

TEST_F(HitTest, ARemovedBulletsQueuedHitNeverReachesWhoeverReusesItsRecord) {
    Fish("A", 640, 360);
    Fish("B", 200, 200);
    std::vector<Names> first, old, fresh;
    Transform* firstBullet = Bullet("first", 640, 360, first, 0);
    Transform* second = Bullet("second", 200, 200, old, 0);
    frames.Step(2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(mgr->pendingHits(), 1u);
    mgr->RemoveBullet(firstBullet);
    mgr->RemoveBullet(second);
    // Registered straight after the two removals, so that it can take over a freed record. A
    // queued hit still tied to that record would reach this callback.
    Transform* reuse = Bullet("reuse", 1000, 600, fresh, 0);
    EXPECT_EQ(mgr->pendingHits(), 0u);
    frames.Step(2);
    EXPECT_TRUE(old.empty());
    EXPECT_TRUE(fresh.empty());
    // Moving onto fish B shows that the new bullet still gets hits of its own.
    Move(reuse, 200, 200);
    frames.Step(2);
    ASSERT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh[0], Names{"B"});
}

TEST_F(HitTest, TheNetGathersOnlyCirclesProjectedInThisPass) {
    // A fish never projected sits at (0, 0, 0) of its screen values, and a
    // parked one keeps its last place: neither joins a net.
    Transform* parked = Fish("parked", 650, 360);
    Fish("A", 640, 360);
    std::vector<Names> hits;
    Transform* b = Bullet("b", 1200, 700, hits);
    frames.Step(2);  // "parked" is projected here, far from the bullet
    // The stored circle stays at (650, 360), only 10 px from where the bullet goes next, so it
    // would join the net if old circles counted.
    parked->SetPosition(Vector3(10000, 0, 10));
    Transform* fresh = At("fresh", 0, 0, 10);
    fresh->SetPosition(Vector3(40, 0, 10));  // beyond x 30: never projected, screen (0, 0, 0)
    mgr->AddFish(fresh, 0.2f);
    Move(b, 640, 360);
    // A bullet at (5, 5) is about 7 px from (0, 0), within its own 10 px, so it would touch the
    // unprojected fish if those zero values were taken for a place on the screen.
    Transform* corner = At("corner", 5, 5);
    std::vector<Names> cornerHits;
    mgr->AddBullet(corner, 100, 600, Recorder(cornerHits));
    frames.Step(2);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], Names{"A"});
    EXPECT_TRUE(cornerHits.empty()) << "the new fish's (0, 0) screen values are not a circle";
}

TEST_F(HitTest, TheDetectionPassDividesByAtLeastThreeAndProjectsAFishAtXThirty) {
    Transform* nearFish = Fish("near", 640, 360, 1);
    Transform* behind = At("behind", 0, 0);
    behind->SetPosition(Vector3(0, 0, -2));
    mgr->AddFish(behind, 0.2f);
    Transform* edge = At("edge", 0, 0);
    edge->SetPosition(Vector3(30, 0, 100));
    mgr->AddFish(edge, 0.2f);
    std::vector<Names> hits;
    Bullet("b", 100, 100, hits);
    frames.Step(2);
    const auto& circles = mgr->fishCircles();
    // The screen radius here is 1000 * radius / depth, so 0.2 at depth 10 gives 20 px. Depths 1
    // and -2 are both raised to 3, which gives 200 / 3 or about 66.7, while depth 100 is used as
    // it is and gives 2. The circles come in the order of registration.
    EXPECT_NEAR(circles[0]->screenR, 200.0f / 3, 1e-3);
    EXPECT_NEAR(circles[1]->screenR, 200.0f / 3, 1e-3);
    EXPECT_NEAR(circles[2]->screenR, 2.0f, 1e-4) << "x = 30 is projected by the pass";
    // The near fish sits in front of the camera at the centre of the net. It is removed so that
    // the null below speaks only for the fish behind the camera and the one at x = 30.
    mgr->RemoveFish(nearFish);

    // The catch queries and the fort skip x = 30 and a fish behind the
    // camera, even under a net over the whole screen.
    Transform* centre = At("centre", 640, 360);
    EXPECT_EQ(mgr->CatchFishUseOneNet(centre, 5000), nullptr);
    // A tenth less in x is enough for the query to find the fish, so the limit of 30 itself is
    // excluded.
    edge->SetPosition(Vector3(29.9f, 0, 100));
    const TransformList* caught = mgr->CatchFishUseOneNet(centre, 5000);
    ASSERT_NE(caught, nullptr);
    EXPECT_EQ(NamesOf(*caught), Names{"edge"});

    std::vector<Names> fort;
    mgr->AddGunFort(centre, 5000, Recorder(fort));
    // The fort reacts to rush fish and not to those from AddFish: edge, just caught by the query,
    // is still registered and does not set it off. That is why behind is registered again here.
    mgr->AddRushFish(behind, 0.2f);
    Transform* rushEdge = At("rushEdge", 0, 0);
    rushEdge->SetPosition(Vector3(30, 0, 100));
    mgr->AddRushFish(rushEdge, 0.2f);
    Move(centre, 640, 360, 100);
    frames.Step(1);
    EXPECT_TRUE(fort.empty());
}

TEST_F(HitTest, PortalsStealPendingHitsAndTakeEachBulletOnce) {
    Fish("A", 640, 360);
    Fish("B", 200, 200);
    Fish("C", 1000, 200);
    std::vector<Names> hits, p1, p2;
    Bullet("first", 640, 360, hits, 0);
    Bullet("second", 200, 200, hits, 0);
    Bullet("third", 1000, 200, hits, 0);
    frames.Step(2);  // "first" delivered, two wait
    ASSERT_EQ(hits.size(), 1u);
    // The hit of "third" is still queued when a portal appears on the same spot. The second portal
    // is 5 px off and would reach the bullet as well.
    mgr->AddPortal(At("portal1", 1000, 200), 100, Recorder(p1));
    mgr->AddPortal(At("portal2", 1005, 200), 100, Recorder(p2));
    frames.Step(1);  // "second" delivered, then "third" enters the portal
    ASSERT_EQ(p1.size(), 1u);
    EXPECT_EQ(p1[0], Names{"third"});
    EXPECT_TRUE(p2.empty()) << "a bullet enters the first portal only";
    EXPECT_EQ(hits.size(), 2u);
    // Entering the portal took the queued hit out with the bullet, so the hit callback ran for
    // "first" and "second" only.
    EXPECT_EQ(mgr->pendingHits(), 0u);
}

TEST_F(HitTest, PortalProjectionFollowsTheCameraAndMatchesTheMatrixFormAtTheOrigin) {
    // A camera at the origin looking along -x: the camera's view and
    // W (1 - P00 z / x) / 2, H (1 - P11 y / x) / 2 agree.
    cam->transform().SetRotation(engine::Quaternion::Euler(Vector3(0, -90, 0)));
    const engine::Matrix4x4 p = cam->projectionMatrix();
    const Vector3 world(-50, 4, 7);
    Vector3 s = cam->WorldToScreenPoint(world);
    // z / x is 7 / -50 = -0.14, so x comes to 640 * (1 + 0.14 * P00), right of the centre. y / x
    // is 4 / -50 = -0.08, so y comes to 360 * (1 + 0.08 * P11), above it.
    EXPECT_NEAR(s.x, 1280 * (1 - p(0, 0) * world.z / world.x) * 0.5f, 1e-2);
    EXPECT_NEAR(s.y, 720 * (1 - p(1, 1) * world.y / world.x) * 0.5f, 1e-2);

    // Anywhere else the portal is where the camera sees it.
    cam->transform().SetRotation(engine::Quaternion::identity);
    // With the camera at z = -10, depth 10 puts bullet and portal at z = 0. The matrix form would
    // then give x = 640 instead of the 900 the camera sees.
    cam->transform().SetPosition(Vector3(-300, 0, -10));
    std::vector<Names> taken, hits;
    Transform* b = At("b", 900, 300);
    mgr->AddBullet(b, 100, 0, Recorder(hits));
    mgr->AddPortal(At("portal", 900, 300), 100, Recorder(taken));
    // One step is enough, because portals do not wait for the detection pass on the second fixed
    // step.
    frames.Step(1);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], Names{"b"});
}

TEST_F(HitTest, TheFortCallsEveryFrameWhileARushFishTouchesIt) {
    std::vector<Names> fort;
    mgr->AddGunFort(At("fort", 640, 100), 50, Recorder(fort));
    // The centres are 30 px apart and this fish has a radius of 0.02 * 1000 / 10 = 2 px. The touch
    // therefore rests on the fort's 50 not being divided by ten as a bullet's radius is: 5 + 2
    // would fall short.
    mgr->AddRushFish(At("rush", 640, 130), 0.02f);
    mgr->AddRushFish(At("away", 100, 600), 0.02f);
    frames.Step(3);
    // Three frames give three calls, so the fort neither waits for the second fixed step nor falls
    // silent after its first touch.
    ASSERT_EQ(fort.size(), 3u);
    EXPECT_EQ(fort[2], Names{"rush"});
    mgr->RemoveGunFort();
    frames.Step(1);
    EXPECT_EQ(fort.size(), 3u);
}

TEST_F(HitTest, WithoutDebugDoWorkOnlyTheCountersMove) {
    Fish("A", 640, 360);
    std::vector<Names> hits;
    Bullet("b", 640, 360, hits);
    mgr->DebugDoWork = false;
    frames.Step(4);
    EXPECT_TRUE(hits.empty());
    EXPECT_EQ(mgr->pendingHits(), 0u);
    EXPECT_EQ(mgr->iCountFixedUpdate, 4);
    // The frame stepped in SetUp ran Update and LateUpdate but no fixed step, hence 5 here against
    // 4 above.
    EXPECT_EQ(mgr->iCountUpdate, 5);
    EXPECT_EQ(mgr->iCountLateUpdate, 5);
}

TEST_F(HitTest, AThrowingCallbackIsLoggedAndTheNextHitComesNextFrame) {
    testsupport::LogCapture logs;
    Fish("A", 640, 360);
    Fish("B", 200, 200);
    std::vector<Names> hits;
    // Registered first, so its hit heads the queue and the throw comes while the hit of "good" is
    // still waiting.
    mgr->AddBullet(At("bad", 640, 360), 100, 0,
                   [](const TransformList&) { throw std::runtime_error("boom"); });
    Bullet("good", 200, 200, hits, 0);
    frames.Step(2);
    EXPECT_TRUE(logs.Contains("ColliderManager hit callback failed: boom"));
    frames.Step(1);
    ASSERT_EQ(hits.size(), 1u);
}

TEST_F(HitTest, BadRegistrationsAndQueriesNameTheOperationAndRegisterNothing) {
    testsupport::LogCapture logs;
    mgr->AddFish(nullptr, 1);
    mgr->AddFish(At("f", 1, 1), -1);
    mgr->AddBullet(nullptr, 1, 1, nullptr);
    // The radius is valid and only the net is negative, which is refused with the same message as
    // a negative radius.
    mgr->AddBullet(At("b", 1, 1), 1, -2, nullptr);
    EXPECT_EQ(mgr->NumberOfTarget(), 0);
    EXPECT_EQ(mgr->NumberOfBullet(), 0);
    EXPECT_EQ(mgr->CatchFishUseOneNet(nullptr, 10), nullptr);
    EXPECT_EQ(mgr->CatchFishUseTwistLaserNet({}, 10), nullptr);
    EXPECT_TRUE(logs.Contains("ColliderManager AddFish: the transform is null"));
    EXPECT_TRUE(logs.Contains("ColliderManager AddFish: a radius or width is negative"));
    EXPECT_TRUE(logs.Contains("ColliderManager AddBullet: a radius or width is negative"));
    EXPECT_TRUE(logs.Contains("ColliderManager CatchFishUseOneNet: the transform is null"));
    EXPECT_TRUE(logs.Contains("ColliderManager CatchFishUseTwistLaserNet: the point list is empty"));
    mgr->RemoveFish(nullptr);  // harmless
    mgr->RemoveBullet(At("never", 1, 1));
}

TEST_F(HitTest, DebugMarkersLeaveWithTheirObjectsAndTracesAge) {
    mgr->DebugDoShow = true;
    Transform* fish = Fish("A", 640, 360);
    std::vector<Names> hits;
    Bullet("b", 100, 100, hits);
    mgr->CatchFishUseOneNet(At("net", 640, 360), 10);
    mgr->CatchFishUseLaserNet(At("laser", 640, 0), 90, 10);
    frames.Step(1);
    // One marker each for the fish, the bullet, the net's centre and the laser's origin.
    EXPECT_EQ(mgr->markers().size(), 4u);
    EXPECT_EQ(mgr->markers().at(fish).kind, 1);
    // The fish pointer dangles after this line, so only the number of markers is compared below.
    engine::DestroyImmediate(fish->sceneObject());
    frames.StepSeconds(0.6f);
    EXPECT_EQ(mgr->laserTraces(), 0u);
    EXPECT_EQ(mgr->oneNetTraces(), 1u);
    EXPECT_EQ(mgr->markers().size(), 3u) << "the fish's marker went with it";
}

// --- the catch queries -------------------------------------------------

struct QueryCase {
    const char* what;
    float fx, fy;  // fish at depth 10, 20 px
    bool caught;
};

// The queries answer at once from the current positions, so these tests step no frames.
class QueryTest : public HitTest {};

TEST_F(QueryTest, OneNet) {
    Transform* centre = At("centre", 640, 360);
    EXPECT_EQ(mgr->CatchFishUseOneNet(centre, 50), nullptr) << "no fish: null";
    // The limit is the net's 50 px plus the fish's 20 px: 710 is exactly 70 px away and counts,
    // 711 does not. The diagonal fish is 50 px off on both axes, about 70.7 px in all, so a box
    // test would catch it and the circle test does not.
    for (QueryCase c : {QueryCase{"inside", 680, 360, true}, QueryCase{"touching", 710, 360, true},
                        QueryCase{"outside", 711, 360, false}, QueryCase{"diagonal out", 690, 410, false}}) {
        // Drops the fish of the round before. The centre is not registered with the manager, so it
        // stays usable.
        mgr->Clear();
        Fish("f", c.fx, c.fy);
        const TransformList* r = mgr->CatchFishUseOneNet(centre, 50);
        EXPECT_EQ(r != nullptr, c.caught) << c.what;
        if (r) {
            EXPECT_FALSE(r->empty());
        }
    }
}

TEST_F(QueryTest, StraightLaser) {
    // A beam upwards (90 degrees) from (640, 100), half width 10.
    Transform* origin = At("origin", 640, 100);
    // Beside the beam the reach is 10 + 20 = 30 px, so an offset of 29.5 is caught and 31 is not.
    // Behind the start the fish's own 20 px decide: 15 px back is caught, 21 px is not. The beam's
    // corner is at (650, 100), about 18 px from (665, 90) and about 25 px from (672, 88).
    for (QueryCase c :
         {QueryCase{"on the line", 640, 500, true}, QueryCase{"lateral touch", 669.5f, 300, true},
          QueryCase{"lateral miss", 671, 300, false}, QueryCase{"no far end", 640, 715, true},
          QueryCase{"behind the start within the width", 645, 85, true},
          QueryCase{"behind, past the radius", 640, 79, false},
          QueryCase{"behind, holds a corner", 665, 90, true},
          QueryCase{"behind, misses the corners", 672, 88, false}}) {
        mgr->Clear();
        Fish("f", c.fx, c.fy);
        EXPECT_EQ(mgr->CatchFishUseLaserNet(origin, 90, 10) != nullptr, c.caught) << c.what;
    }
}

TEST_F(QueryTest, BentLaserProbes) {
    std::vector<Vector3> points;
    for (float sx : {100.f, 300.f, 500.f, 700.f, 900.f})
        points.push_back(cam->ScreenToWorldPoint(Vector3(sx, 360, 10)));
    // The search starts at index 2 (x = 500) and halves toward the end to index 3 (x = 700), which
    // finds the fish at 690. Halving between 3 and 4 gives 3 again, so the fish at 880 is missed
    // although it is only 20 px from the last point.
    for (QueryCase c :
         {QueryCase{"at the middle point", 500, 370, true}, QueryCase{"found by halving", 690, 360, true},
          QueryCase{"by the last point only: the search never probes it", 880, 360, false},
          QueryCase{"off the beam", 500, 500, false}}) {
        mgr->Clear();
        Fish("f", c.fx, c.fy);
        EXPECT_EQ(mgr->CatchFishUseTwistLaserNet(points, 10) != nullptr, c.caught) << c.what;
    }
}

// --- the manager object ------------------------------------------------

TEST(ColliderManagerObject, ScreenFactorIsSetOnCreationAndASecondManagerRemovesItself) {
    // Without the fixture the test needs its own frame driver, and it has to reset the screen at
    // its end so that 1920 x 1080 does not carry over.
    testsupport::FrameDriver frames;
    engine::Screen::SetResolution(1920, 1080);
    ColliderManager::Init();
    // 1920 / 1280 and 1080 / 720 both give 1.5. No frame has been stepped yet.
    EXPECT_FLOAT_EQ(ColliderManager::s_distanceMetricOnScreenFactor, 1.5f) << "set at creation, before Start";
    EXPECT_FLOAT_EQ(ColliderManager::ScreenFactor(1280, 720), 1.0f);

    testsupport::LogCapture logs;
    auto* second = engine::SceneObject::Create("other")->AddComponent<ColliderManager>();
    (void)second;
    frames.Step(1);
    EXPECT_TRUE(logs.Contains("ColliderManager ctor error."));
    // The second manager is gone after the frame, so its object is looked up by name and the old
    // pointer is left alone.
    EXPECT_EQ(engine::Scene::Find("other")->GetComponent<ColliderManager>(), nullptr);
    EXPECT_NE(ColliderManager::existing(), nullptr);
    engine::Screen::Reset();
}

}  // namespace
