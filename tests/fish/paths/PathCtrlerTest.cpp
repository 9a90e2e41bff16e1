// The path movers on the stepped clock: each frame the fish's owner steps
// its mover once, as the movement controller does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "fish/paths/FishPathLib.h"
#include "fish/paths/PathCtrler.h"
#include "fish/paths/PathMoverSimple.h"
#include "pack/PathWriter.h"
#include "pack/ZipWriter.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Bridges the engine's frame loop to a mover that is not itself a component. The pointer is
// borrowed and may be null, so the component can be added before a mover is assigned.
class MoverHost : public engine::Behaviour {
public:
    PathMoverBase* mover = nullptr;

protected:
    void Update() override {
        if (mover) mover->Update();
    }
};

// Each path gets id 1, and the log check for "path 1 has no length" depends on that. A time path
// needs moveTime passed in, since the default is 0.
CPathPtr MakePath(std::vector<Vector3> points, bool closed = false,
                  PathMoveMode mode = PathMoveMode::SpeedPath, float moveTime = 0,
                  CurveType type = CurveType::BSpline, PathEventMap events = {}) {
    return std::make_shared<CPath>(1, std::move(points), closed, type, mode, moveTime, std::move(events));
}

// Points run along +x from x = -500, so Line(6) ends at -500 + 100 * 5 = 0.
std::vector<Vector3> Line(int n, float step = 100) {
    std::vector<Vector3> out;
    for (int k = 0; k < n; ++k) out.push_back({-500 + step * k, 0, 300});
    return out;
}

// The first point is not repeated at the end: with n = 6 the angles stop at 300 degrees, and the
// path's closed flag has to supply the last stretch.
std::vector<Vector3> Ring(int n, float radius = 100) {
    std::vector<Vector3> out;
    for (int k = 0; k < n; ++k) {
        float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
        out.push_back({-300 + radius * std::cos(a), radius * std::sin(a), 300});
    }
    return out;
}

// Ties one PathCtrler to one fish and records its callbacks. A step goes from the frame driver to
// the host's Update, then to the mover, which calls back into reached and finished.
class PathCtrlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fish = engine::SceneObject::Create("fish");
        host = fish->AddComponent<MoverHost>();
        host->mover = &mover;
        // A null event list and an empty one are both recorded as 0 events.
        mover.onPointReached = [this](std::int32_t index, const PathEventList* events) {
            reached.push_back({frame(), index, events ? events->size() : 0});
        };
        mover.onFinished = [this] { ++finished; };
        // The mirror settings are static and shared by all movers, so they are cleared before and
        // after each test; otherwise a mirrored test would flip the positions in the next one.
        PathCtrler::mirrored = false;
        PathCtrler::mirrorCentre = {0, 0};
    }
    void TearDown() override {
        PathCtrler::mirrored = false;
        PathCtrler::mirrorCentre = {0, 0};
    }
    int frame() const { return frames_; }
    // The counter goes up after the frame has run, so a callback fired during the first step is
    // recorded as frame 0.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames.Step();
            ++frames_;
        }
    }
    // The transform is set first because starting a path with rotations turns the fish at once. A
    // second call replaces the path but leaves reached, finished and the frame count as they are.
    bool Start(CPathPtr path) {
        mover.SetTransform(&fish->transform());
        return mover.InitWithPath(std::move(path));
    }

    struct Reached {
        int frame;
        std::int32_t index;
        size_t events;
    };
    // At 0.02 seconds a frame, 50 steps make one second; the step counts in the tests are built on
    // this.
    testsupport::FrameDriver frames{0.02f};
    engine::SceneObject* fish = nullptr;
    MoverHost* host = nullptr;
    PathCtrler mover;
    std::vector<Reached> reached;
    int finished = 0;
    int frames_ = 0;
};

TEST_F(PathCtrlerTest, ASpeedPathCovers80UnitsASecondTimesItsSpeed) {
    for (float pathSpeed : {1.0f, 2.0f}) {
        CPathPtr path = MakePath(Line(6));
        path->pathSpeed = pathSpeed;
        ASSERT_TRUE(Start(path));
        const float length = path->curve().totalLength();
        // speedNorm is the share of the curve covered in a second at speed 1. The path's own speed
        // is not part of it, so both rounds expect the same value; a curve 400 units long would
        // give 0.2.
        EXPECT_NEAR(mover.speedNorm, 80.0f / length, 1e-6f);
        Step(50);  // one second
        // Progress runs from 0 to 1, so multiplying by the length gives units: 80 after a second
        // in the first round, 160 in the second.
        EXPECT_NEAR(mover.progress * length, 80.0f * pathSpeed, 0.05f);
        EXPECT_EQ(fish->transform().localPosition(), path->curve().GetPoint(mover.progress));
        EXPECT_EQ(mover.GetPosition(), fish->transform().localPosition());
        // Facing the way it swims, with the path up hint.
        EXPECT_NEAR((fish->transform().forward() - Vector3::right).magnitude(), 0, 1e-3f);
    }
    EXPECT_EQ(finished, 0);
}

TEST_F(PathCtrlerTest, ATimePathSpreadsItsTimeEvenlyOverItsSegments) {
    // Eleven points make ten segments, so 20 seconds give 2 seconds to each.
    CPathPtr path = MakePath(Line(11, 30), false, PathMoveMode::TimePath, 20);
    ASSERT_TRUE(Start(path));
    EXPECT_EQ(mover.totalTime, 20.0f);
    EXPECT_EQ(mover.timePerPoint, 2.0f);
    // pointTimes holds the progress value at each point, not seconds, which is why it can be
    // compared with progress directly.
    ASSERT_EQ(mover.pointTimes.size(), 11u);
    Step(100);  // two seconds: the end of the first segment
    EXPECT_NEAR(mover.progress, mover.pointTimes[1], 1e-3f);
    // One more second makes three, halfway through the second segment, so progress must lie midway
    // between the values of points 1 and 2.
    Step(50);
    EXPECT_NEAR(mover.progress, (mover.pointTimes[1] + mover.pointTimes[2]) / 2, 1e-3f);
    // This brings the total to 1000 steps, or 20 seconds. The end may be reported more than once,
    // so the check is for at least one report, while progress must be exactly 1.
    Step(850);
    EXPECT_GE(finished, 1);
    EXPECT_EQ(mover.progress, 1.0f);

    mover.totalTime = 40;
    // On a time path, setting progress has to move the clock too: 0.5 of 40 seconds is 20. Without
    // that the next step would go on from the old time.
    mover.SetProgress(0.5f);
    EXPECT_EQ(mover.elapsed, 20.0f);
    EXPECT_EQ(mover.GetProgress(), 0.5f);
}

TEST_F(PathCtrlerTest, PointsAreReportedOneAFrameNeverPointZeroOfAnOpenPath) {
    PathEventMap events;
    for (int k = 0; k < 6; ++k) events[k] = PathEventData::ParseFromStr(R"([{"eventName":"PlayAni"}])");
    CPathPtr path = MakePath(Line(6, 20), false, PathMoveMode::SpeedPath, 0, CurveType::BSpline, events);
    ASSERT_TRUE(Start(path));
    // 60 * 80 units a second at 0.02 seconds a frame is 96 units, nearly the whole 100-unit line
    // in one step. The points passed must therefore wait and be handed out one per frame.
    mover.SetSpeed(60);  // crosses several points a frame
    Step(10);
    // Point 0 has an event as well, yet only points 1 to 5 are reported, in frames 0 to 4.
    ASSERT_EQ(reached.size(), 5u);
    for (size_t i = 0; i < reached.size(); ++i) {
        EXPECT_EQ(reached[i].index, static_cast<int>(i) + 1);
        EXPECT_EQ(reached[i].frame, static_cast<int>(i));  // one a frame
        EXPECT_EQ(reached[i].events, 1u);
    }
    // An open path reports its end on every step past it.
    const int before = finished;
    // How often the end was reported during the ten steps is left open; only the three further
    // steps are counted.
    Step(3);
    EXPECT_EQ(finished, before + 3);
}

TEST_F(PathCtrlerTest, AClosedPathReportsPointZeroAfterEachLapAndNeverFinishes) {
    for (PathMoveMode mode : {PathMoveMode::SpeedPath, PathMoveMode::TimePath}) {
        // The fixture's list outlives each round, so it is emptied or the second mode would count
        // the first one's laps.
        reached.clear();
        PathEventMap events;
        events[0] = PathEventData::ParseFromStr(R"([{"eventName":"OnReachPoint","kind":"AI"}])");
        CPathPtr path = MakePath(Ring(6), true, mode, 1.0f, CurveType::BSpline, events);
        ASSERT_TRUE(Start(path));
        // The speed is multiplied by 80 units a second, so length / 80 covers the whole curve in
        // one second. The time path gets the same lap from its move time of 1.
        if (mode == PathMoveMode::SpeedPath)
            mover.SetSpeed(path->curve().totalLength() / 80.0f);  // a lap a second
        // A closed time path needs a seventh entry for the arrival back at point 0, which ends the
        // sixth segment.
        EXPECT_EQ(mover.pointTimes.size(), mode == PathMoveMode::TimePath ? 7u : 6u);
        // 176 steps are 3.52 seconds. The half lap to spare keeps rounding from moving the third
        // return to point 0 out of the count, and the start at point 0 is not counted.
        Step(176);  // 3.5 laps
        int zeros = 0;
        for (const auto& r : reached) zeros += r.index == 0;
        EXPECT_EQ(zeros, 3) << static_cast<int>(mode);
        EXPECT_LT(mover.elapsed, 1.0f);  // the lap time wraps, not only the progress
        EXPECT_EQ(finished, 0);
    }
}

TEST_F(PathCtrlerTest, MirroredSeatsTurnPositionsAboutTheViewAxis) {
    // A Hermite path passes through its points; a long time keeps it at its first.
    CPathPtr path =
        MakePath({{3, 4, 5}, {3, 4, 5000}}, false, PathMoveMode::TimePath, 1e7f, CurveType::Hermite);
    PathCtrler::mirrored = true;
    ASSERT_TRUE(Start(path));
    // One step advances progress by 0.02 / 1e7, about 0.00001 unit on this path, far below the
    // tolerance. The position is thus the first point with x and y negated and z kept.
    Step();
    EXPECT_NEAR((fish->transform().localPosition() - Vector3(-3, -4, 5)).magnitude(), 0, 1e-3f);

    // Each of x and y becomes twice the centre minus itself: 2 * -300 + 290 = -310, and y goes
    // from 4 to -4.
    PathCtrler::mirrorCentre = {-300, 0};
    ASSERT_TRUE(Start(
        MakePath({{-290, 4, 5}, {-290, 4, 5000}}, false, PathMoveMode::TimePath, 1e7f, CurveType::Hermite)));
    Step();
    EXPECT_NEAR((fish->transform().localPosition() - Vector3(-310, -4, 5)).magnitude(), 0, 1e-3f);
}

TEST_F(PathCtrlerTest, AZeroFactorFreezesAndARateRampsAFrameAtATime) {
    int progressCalls = 0;
    mover.onProgress = [&](float) { ++progressCalls; };
    ASSERT_TRUE(Start(MakePath(Line(6))));
    Step(5);
    // A rate of 0 applies the factor at once. Factor 0 with rate 0 skips the movement entirely, so
    // onProgress is not called either.
    mover.SetSpeedFactor(0, 0);
    const Vector3 at = fish->transform().localPosition();
    const int calls = progressCalls;
    Step(10);
    EXPECT_EQ(fish->transform().localPosition(), at);
    EXPECT_EQ(progressCalls, calls);

    // The factor is put back to 1 at once so that the ramp in the next call has a known start.
    mover.SetSpeedFactor(1, 0);
    mover.SetSpeedFactor(0, 0.25f);
    std::vector<float> factors;
    for (int i = 0; i < 6; ++i) {
        Step();
        factors.push_back(mover.GetSpeedFactor());
    }
    // The rate is taken off per frame, not per second: 1 - 0.25 = 0.75 after the first step.
    // Quarters are exact in a float, so the values can be compared for equality.
    EXPECT_EQ(factors, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0, 0}));
    EXPECT_EQ(mover.GetFactorRate(), 0.25f);
    EXPECT_EQ(progressCalls, calls + 6);  // stopped, it still steps
}

TEST_F(PathCtrlerTest, RandomisedInitsDrawFromTheGivenGenerator) {
    pack::PathRecordSource r;
    r.id = 12;
    for (const auto& p : Line(4)) r.points.push_back({p.x, p.y, p.z});
    // Id 12 belongs to file 0, as 12 / 1000 is 0 in whole numbers.
    auto bundle =
        engine::AssetBundle::LoadFromMemory(pack::WriteZip({{"0.bytes", pack::WritePathFile({r})}}));
    struct Source : PathAssetSource {
        std::shared_ptr<engine::AssetBundle> b;
        bool HasBundle() const override { return true; }
        std::shared_ptr<const engine::Bytes> Read(const std::string& n) override {
            auto a = b->LoadAsset(n, engine::AssetKind::Text);
            return a ? std::make_shared<engine::Bytes>(a->bytes()) : nullptr;
        }
    };
    auto source = std::make_unique<Source>();
    source->b = bundle;
    // The library is shared by the whole process. Clearing its cache first makes sure path 12
    // comes from this bundle.
    FishPathLib::instance().ResetForTests();
    FishPathLib::instance().SetSource(std::move(source));

    // Both generators start from the same seed, so the twin foretells the mover's draws as long as
    // it is asked in the same order.
    engine::RandomGenerator draws(77), twin(77);
    mover.SetRandom(&draws);
    mover.SetTransform(&fish->transform());
    const Vector3 offset(0, 10, 0), range(2, 3, 0);
    // The last argument scales the random part only, not the offset: a y draw of 2 moves a point
    // by 10 + 2 * 0.5 = 11.
    ASSERT_TRUE(mover.Init(12, offset, range, 0.5f));
    CPathPtr path = mover.GetPath();
    ASSERT_NE(mover.curve(), &path->curve());  // private points
    for (size_t k = 0; k < path->points().size(); ++k) {
        Vector3 d;
        d.x = twin.Range(-2.0f, 2.0f);
        d.y = twin.Range(-3.0f, 3.0f);
        // The z range is zero but the draw is still made, because skipping it would put the twin
        // out of step from the next point on.
        d.z = twin.Range(-0.0f, 0.0f);
        EXPECT_EQ(mover.curve()->points()[k], path->points()[k] + offset + d * 0.5f) << k;
    }
    // The speed has to follow the length of the shifted curve, not that of the shared path.
    EXPECT_NEAR(mover.speedNorm, 80.0f / mover.curve()->totalLength(), 1e-6f);
    // No offset and no range: the path's own curve, shared.
    ASSERT_TRUE(mover.Init(12, Vector3::zero, Vector3::zero, 3));
    EXPECT_EQ(mover.curve(), &path->curve());
    // Id 13 falls in the same file 0, which has no record for it, so Init fails.
    EXPECT_FALSE(mover.Init(13));

    // In the fish's frame: the path runs along +x, so a range along the
    // fish's forward (z) becomes one along x for every point but the first.
    fish->transform().SetLocalEulerAngles({0, 30, 0});
    ASSERT_TRUE(mover.InitWithPath(path, Vector3::zero, Vector3(0, 0, 4), 1));
    const auto& pts = mover.curve()->points();
    // The first point's shift stays off the x axis, so its x must match exactly.
    EXPECT_EQ(pts[0].x, path->points()[0].x);
    for (size_t k = 1; k < pts.size(); ++k) {
        EXPECT_NEAR(pts[k].z, path->points()[k].z, 1e-4f) << k;
        EXPECT_NEAR(pts[k].y, path->points()[k].y, 1e-4f) << k;
        EXPECT_LE(std::fabs(pts[k].x - path->points()[k].x), 4.0f + 1e-4f) << k;
    }
    // Init leaves the fish at identity; the 30 degrees it had before are not restored.
    EXPECT_EQ(fish->transform().localRotation(), Quaternion::identity);
    FishPathLib::instance().ResetForTests();
    FishPathLib::instance().SetSource(nullptr);
}

TEST_F(PathCtrlerTest, LengthlessPathsEndOrStandAndAreLogged) {
    testsupport::LogCapture log;
    const Vector3 p(-300, 0, 300);
    // Three equal points give a curve of length 0, for which 80 / length has no usable value. Init
    // still succeeds and logs one line per start.
    ASSERT_TRUE(Start(MakePath({p, p, p})));
    Step();
    EXPECT_EQ(finished, 1);  // an open one ends at once
    EXPECT_EQ(log.Count("PathCtrler: path 1 has no length"), 1u);

    ASSERT_TRUE(Start(MakePath({p, p, p}, true)));
    Step(20);
    EXPECT_EQ(finished, 1);  // a closed one stands
    EXPECT_NEAR((fish->transform().localPosition() - p).magnitude(), 0, 0.01f);
    EXPECT_EQ(log.Count("PathCtrler: path 1 has no length"), 2u);
}

TEST_F(PathCtrlerTest, TheFishFacesItsOwnRotationUntilItsFirstMove) {
    fish->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* model = engine::SceneObject::Create("model", fish);
    model->transform().SetLocalEulerAngles({10, 20, 30});
    mover.SetTransform(&fish->transform());
    // With no path yet, the rotation is the transform's own.
    EXPECT_EQ(mover.GetRotation(), Quaternion::Euler(0, 90, 0));
    // SetTransform finds the child as the model and clears its local rotation, dropping the (10,
    // 20, 30) set above.
    EXPECT_EQ(mover.model(), &model->transform());
    EXPECT_EQ(model->transform().localRotation(), Quaternion::identity);

    // A path with rotations turns the fish to its first one, and the model
    // towards the rotation of the point last passed.
    CPathPtr turned = MakePath(Line(4));
    // The flag and the list go together, with one rotation for each of the four points.
    turned->hasRotations = 1;
    const Quaternion roll = Quaternion::Euler(0, 0, 40);
    turned->SetRotations(std::vector<Quaternion>(4, roll));
    ASSERT_TRUE(mover.InitWithPath(turned));
    // The fish is turned during init, before any frame has run.
    EXPECT_EQ(fish->transform().localRotation(), roll);
    // The model turns gradually, so it gets two seconds and is compared within one degree.
    Step(100);
    EXPECT_LT(Quaternion::Angle(model->transform().localRotation(), roll), 1.0f);
}

TEST_F(PathCtrlerTest, WithoutATransformEveryStepSaysSoAndWithoutAPathItStands) {
    testsupport::LogCapture log;
    // Init does not need a transform; it is each step that logs the lack of one.
    ASSERT_TRUE(mover.InitWithPath(MakePath(Line(3))));
    Step(3);
    EXPECT_EQ(log.Count("PathCtrler MoveTrans m_trans is null"), 3u);
    PathCtrler idle;
    EXPECT_FALSE(idle.InitWithPath(nullptr));
    EXPECT_EQ(idle.GetRotation(), Quaternion::identity);

    // A failed init does not go on with the path before it.
    ASSERT_TRUE(Start(MakePath(Line(6))));
    Step(5);
    // The failed init must drop the path and the progress, or the next five steps would carry the
    // fish along the old one.
    EXPECT_FALSE(mover.InitWithPath(nullptr));
    EXPECT_FALSE(mover.GetPath());
    EXPECT_EQ(mover.GetProgress(), 0.0f);
    const Vector3 at = fish->transform().localPosition();
    Step(5);
    EXPECT_EQ(fish->transform().localPosition(), at);
}

TEST(PathMoverSimpleTest, WandersToRandomPointsOfItsPath) {
    testsupport::FrameDriver frames;
    auto* fish = engine::SceneObject::Create("fish");
    auto* host = fish->AddComponent<MoverHost>();
    PathMoverSimple mover;
    host->mover = &mover;
    engine::RandomGenerator draws(5), twin(5);
    mover.SetRandom(&draws);
    CPathPtr path = MakePath(Ring(8));
    ASSERT_TRUE(mover.Init(path));
    // The index is drawn before the turn multiplier, and the twin has to keep that order. Range(0,
    // 8) gives an index into the ring's eight points.
    const int first = twin.Range(0, 8);
    EXPECT_EQ(mover.lastPointIndex, first);
    EXPECT_EQ(mover.GetPosition(), path->points()[static_cast<size_t>(first)]);
    // A draw of 0.5, for instance, gives a turn multiplier of 1.25.
    EXPECT_NEAR(mover.turnMultiplier, twin.value() + 0.75f, 1e-6f);
    EXPECT_EQ(mover.speedMultiplier, 1.6f);
    // Attaching the transform places the fish at the mover's position at once, without waiting for
    // a frame.
    mover.SetTransform(&fish->transform());
    EXPECT_EQ(fish->transform().localPosition(), mover.GetPosition());
    const Vector3 start = fish->transform().localPosition();
    frames.Step(10);
    EXPECT_GT(Vector3::Distance(fish->transform().localPosition(), start), 0.0f);

    // Paused, it stays where it is.
    mover.paused = true;
    // The flag is read during the step, so setting it is enough to hold the fish.
    const Vector3 held = fish->transform().localPosition();
    frames.Step(10);
    EXPECT_EQ(fish->transform().localPosition(), held);
    EXPECT_FALSE(mover.Init(nullptr));
}

}  // namespace
}  // namespace client
