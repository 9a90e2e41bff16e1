#include <gtest/gtest.h>

#include "combat/hit/ColliderManager.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "fish/paths/PathCtrler.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/core/Util.h"
#include "support/FrameDriver.h"

using client::Util;
using engine::Vector3;

namespace {

// A main camera at the origin looking along +z; fish are placed by screen
// point at depth 10, so with the screen factor 10 a world radius is the
// same number of pixels.
class BeamHitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        cam = engine::SceneObject::Create("MainCamera")->AddComponent<engine::Camera>();
        client::GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
        client::ColliderManager::s_distanceMetricOnScreenFactor = 10;
        Util::xScreenW = 1280;
        Util::yScreenH = 720;
        Util::InitRect(Vector3(100, 360, 0), 0, 2);  // half width 20 px, along +x
    }
    void TearDown() override {
        client::GlobalObjs::s_mainCam.Reset();
        engine::Screen::Reset();
    }
    Vector3 At(float sx, float sy) const { return cam->ScreenToWorldPoint(Vector3(sx, sy, 10)); }
    bool Hit(float sx, float sy, float r) const { return Util::IsHitRect(At(sx, sy), r); }

    testsupport::FrameDriver frames;
    engine::Camera* cam = nullptr;
};

TEST_F(BeamHitTest, StraightBeamAgainstCircles) {
    EXPECT_FLOAT_EQ(Util::halfWidthOnScreen, 20);
    struct Case {
        float x, y, r;
        bool hit;
        const char* what;
    };
    const Case cases[] = {
        {500, 360, 5, true, "on the centre line"},
        {1200, 384, 5, true, "within r + h of the line, far along"},
        {500, 400, 5, false, "beyond r + h of the line"},
        {100, 370, 5, true, "centred on the start edge"},
        {98, 370, 5, true, "just behind the edge, inside the half width"},
        {98, 383, 4, true, "just behind, outside the half width, holding the corner"},
        {97, 383.5f, 4, false, "just behind, outside the half width, missing the corner"},
        {90, 360, 5, false, "further behind the start than its radius"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hit(c.x, c.y, c.r), c.hit) << c.what;
}

TEST_F(BeamHitTest, OffScreenAndBehindTheCameraAreNeverHit) {
    Util::InitRect(Vector3(100, 360, 0), 180, 2);  // towards -x, across the left edge
    EXPECT_TRUE(Hit(20, 360, 5));
    EXPECT_FALSE(Hit(-10, 360, 5));
    EXPECT_FALSE(Util::IsHitRect(Vector3(0, 0, -10), 5));
    EXPECT_FALSE(Util::IsHitRect(Vector3(0, 0, 0), 5));  // in the camera's plane
    EXPECT_FALSE(Util::IsHitTwistRect(Vector3(0, 0, -10), 5, {Vector3(0, 0, -10)}));
}

TEST_F(BeamHitTest, NinetyDegreesPointsAlongScreenY) {
    Util::InitRect(Vector3(640, 100, 0), 90, 1);
    EXPECT_NEAR(Util::A, 1, 1e-6f);
    EXPECT_NEAR(Util::B, 0, 1e-6f);
    EXPECT_TRUE(Hit(640, 600, 3));
    EXPECT_FALSE(Hit(700, 600, 3));
}

TEST_F(BeamHitTest, BendingBeamSearchesTowardTheNearerEnd) {
    Util::InitRect(Vector3::zero, 0, 1);  // half width 10 px: 5 px counts
    EXPECT_FALSE(Util::IsHitTwistRect(At(500, 360), 5, {}));
    EXPECT_TRUE(Util::IsHitTwistRect(At(500, 360), 5, {At(508, 360)}));
    EXPECT_FALSE(Util::IsHitTwistRect(At(500, 360), 5, {At(520, 360)}));
    // Two points: only the first is tested.
    EXPECT_FALSE(Util::IsHitTwistRect(At(900, 360), 5, {At(100, 360), At(900, 360)}));
    // A line of points: the search halves toward the circle.
    std::vector<Vector3> line;
    for (int i = 0; i <= 16; ++i) line.push_back(At(100 + 60 * i, 360));
    EXPECT_TRUE(Util::IsHitTwistRect(At(100 + 60 * 13, 362), 5, line));
    EXPECT_FALSE(Util::IsHitTwistRect(At(100 + 60 * 13, 460), 5, line));
}

TEST_F(BeamHitTest, PointerAndUiConversionsAndLookAt) {
    engine::Input::SetMousePosition(Vector3(640, 360, 0));
    Vector3 w = Util::MouseToWorldPos();
    EXPECT_NEAR(w.z, 3, 1e-4f);
    EXPECT_NEAR(w.x, 0, 1e-4f);
    engine::Input::Reset();

    auto* t = &engine::SceneObject::Create("Gun")->transform();
    Util::LookAttTarget(t, Vector3(0, 5, 0));
    EXPECT_NEAR((t->forward() - Vector3::up).magnitude(), 0, 1e-4f);
    Util::LookAttTarget(t, t->position());  // no direction: unchanged
    EXPECT_NEAR((t->forward() - Vector3::up).magnitude(), 0, 1e-4f);

    Util::SetPathDirUp(Vector3(0, 0, -1));
    EXPECT_EQ(client::PathCtrler::pathUp, Vector3(0, 0, -1));
}

}  // namespace
