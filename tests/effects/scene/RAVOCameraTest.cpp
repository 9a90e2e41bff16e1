#include <gtest/gtest.h>

#include "effects/scene/RAVOCamera.h"
#include "engine/assets/Template.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/FrameDriver.h"
#include "support/Paths.h"

using client::ISTouchHandler;
using client::RAVOCamera;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
Touch At(int id, Vector2 p, Vector2 delta, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = p;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
}

// Two fingers 200 px apart, then 300 px apart the next frame.
void SpreadTwoFingersBy100(testsupport::FrameDriver& frames) {
    engine::Input::SetTouches(
        {At(0, {100, 100}, {0, 0}, TouchPhase::Moved), At(1, {300, 100}, {0, 0}, TouchPhase::Moved)});
    frames.Step();
    engine::Input::SetTouches(
        {At(0, {50, 100}, {-50, 0}, TouchPhase::Moved), At(1, {350, 100}, {50, 0}, TouchPhase::Moved)});
    frames.Step();
}

struct FreeCamera : ::testing::Test {
    testsupport::FrameDriver frames{0.02f};
    ISTouchHandler* touch = engine::SceneObject::Create("Touch")->AddComponent<ISTouchHandler>();
    RAVOCamera* rig = nullptr;
    void SetUp() override {
        auto* go = engine::SceneObject::Create("Rig");
        go->transform().SetPosition(Vector3(0, 20, 0));
        engine::SceneObject::Create("Cam", go)->AddComponent<engine::Camera>();
        rig = go->AddComponent<RAVOCamera>();
        rig->keyBoardControl = false;
        rig->touchControl = false;
        rig->bound = engine::Rect(-10, -5, 20, 10);
        frames.Step();
    }
    void TearDown() override { engine::Input::Reset(); }
};
}  // namespace

TEST_F(FreeCamera, PansAreClampedOnEachAxis) {
    rig->desiredPos = Vector3(9, 20, 4);
    rig->Move(Vector3(1, 0, 1), 5);
    EXPECT_FLOAT_EQ(rig->desiredPos.x, 10);
    EXPECT_FLOAT_EQ(rig->desiredPos.z, 5);
    rig->Move(Vector3(0, 1, 0), 5);  // straight up pans nothing
    EXPECT_FLOAT_EQ(rig->desiredPos.x, 10);
    rig->Move(Vector3(-1, 0, 0), 3);
    EXPECT_FLOAT_EQ(rig->desiredPos.x, 7);
    EXPECT_FLOAT_EQ(rig->desiredPos.z, 5);
}

TEST_F(FreeCamera, TouchGestures) {
    // One resting finger: no drag.
    engine::Input::SetTouches({At(0, {100, 100}, {0, 0}, TouchPhase::Stationary)});
    frames.Step();
    EXPECT_EQ(ISTouchHandler::GetDrag().x, 0);
    EXPECT_EQ(ISTouchHandler::GetDrag().y, 0);
    // Two fingers 100 px further apart in one frame: a pinch of -1.
    SpreadTwoFingersBy100(frames);
    EXPECT_FLOAT_EQ(ISTouchHandler::GetScale(), -1.0f);
    // A turn across the ±180° line is a small turn, not a whole one.
    engine::Input::SetTouches(
        {At(0, {100, 100}, {0, 0}, TouchPhase::Moved), At(1, {0, 101}, {0, 0}, TouchPhase::Moved)});
    frames.Step();
    engine::Input::SetTouches(
        {At(0, {100, 100}, {0, 0}, TouchPhase::Moved), At(1, {0, 99}, {0, 0}, TouchPhase::Moved)});
    frames.Step();
    EXPECT_NEAR(ISTouchHandler::GetRotate(), 1.15f, 0.05f);
    // An angle of exactly 0 is measured, not taken for "none".
    engine::Input::ClearTouches();
    frames.Step();
    engine::Input::SetTouches(
        {At(0, {0, 0}, {0, 0}, TouchPhase::Moved), At(1, {100, 0}, {0, 0}, TouchPhase::Moved)});
    frames.Step();
    engine::Input::SetTouches(
        {At(0, {0, 0}, {0, 0}, TouchPhase::Moved), At(1, {100, 100}, {0, 0}, TouchPhase::Moved)});
    frames.Step();
    EXPECT_NEAR(ISTouchHandler::GetRotate(), 45.0f, 1e-3);
}

TEST_F(FreeCamera, FixedPointsNeedAllowFollowAndTheRigConvergesOnThem) {
    auto* point = engine::SceneObject::Create("Point");
    point->transform().SetPosition(Vector3(5, 15, 3));
    rig->SetFixedPoint(&point->transform());
    EXPECT_FALSE(rig->GetFixedPoint());
    rig->allowFollow = true;
    rig->SetFixedPoint(&point->transform());
    EXPECT_EQ(rig->GetFixedPoint(), &point->transform());
    frames.Step(300);
    EXPECT_NEAR((rig->transform().position() - point->transform().position()).magnitude(), 0, 1e-3);

    auto* target = engine::SceneObject::Create("Target");
    target->transform().SetPosition(Vector3(-4, 0, 2));
    rig->SetFollowTarget(&target->transform());
    EXPECT_FALSE(rig->GetFixedPoint());
    frames.Step(300);
    // The rig stands over and behind the target, where its goal is.
    Vector3 before = rig->transform().position();
    frames.Step(10);
    EXPECT_NEAR((rig->transform().position() - before).magnitude(), 0, 1e-2);
    EXPECT_FLOAT_EQ(rig->desiredPos.x, -4);
}

TEST_F(FreeCamera, TheMousePansAtTheEdgesZoomsWithTheWheelAndTurnsWithAButtonHeld) {
    rig->mouseControl = true;
    const Vector3 before = rig->desiredPos;
    // The top left corner: forward and left at once; two wheel notches.
    engine::Input::SetMousePosition(Vector3(0, 720, 0));
    engine::Input::ScrollMouse(Vector2(0, 2));
    frames.Step();
    EXPECT_NEAR(rig->desiredPos.x, before.x - 1, 1e-4);
    EXPECT_NEAR(rig->desiredPos.z, before.z + 1, 1e-4);
    EXPECT_NEAR(rig->scrollValue, 0.52f, 1e-5);
    EXPECT_FLOAT_EQ(rig->desiredPos.y, rig->scrollHigh.Evaluate(rig->scrollValue));
    // Away from the edges nothing pans; with the right button held a 50 px
    // move turns the rig by 5 axis units times rotOffset and pans nothing.
    engine::Input::SetMousePosition(Vector3(640, 360, 0));
    frames.Step();
    const Vector3 still = rig->desiredPos;
    const float yaw = rig->yaw;
    engine::Input::PressMouseButton(1);
    engine::Input::SetMousePosition(Vector3(0, 360, 0));
    frames.Step();
    EXPECT_NEAR(rig->yaw, yaw - 64 * rig->rotOffset, 1e-3);
    EXPECT_EQ(rig->desiredPos, still);
    engine::Input::ReleaseMouseButton(1);
    rig->SetMouseControl(false);
    frames.Step();
    EXPECT_EQ(rig->desiredPos, still);
}

TEST_F(FreeCamera, TheGroundIsMeasuredOnItsLayerAndFoundUnderTheScreen) {
    auto* ground = engine::SceneObject::Create("Ground");
    ground->SetLayer(9);
    ground->transform().SetPosition(Vector3(0, 2, 0));
    ground->AddComponent<engine::BoxCollider>()->size = Vector3(100, 2, 100);
    // A box of another layer above it is not ground.
    auto* roof = engine::SceneObject::Create("Roof");
    roof->transform().SetPosition(Vector3(0, 10, 0));
    roof->AddComponent<engine::BoxCollider>()->size = Vector3(100, 1, 100);
    rig->groundMask = 1 << 9;
    rig->groundHighTest = true;
    frames.Step(400);
    // Standing at the zoom curve's height over the box's top at y = 3.
    EXPECT_NEAR(rig->transform().position().y, 3 + rig->scrollHigh.Evaluate(rig->scrollValue), 1e-2);
    const Vector3 hit = rig->ScreenRaycastGround(640, 360);
    EXPECT_NEAR(hit.y, 3, 1e-4);
    ground->SetActive(false);
    EXPECT_EQ(rig->ScreenRaycastGround(640, 360), hit);
}

TEST(FreeCameraAngles, NormalizeAngle) {
    for (auto [in, out] : {std::pair{190.0f, -170.0f}, {-190.0f, 170.0f}, {540.0f, 180.0f}, {45.0f, 45.0f}})
        EXPECT_FLOAT_EQ(RAVOCamera::NormalizeAngle(in), out) << in;
}

TEST(FreeCameraRig, TheSampleRigStandsOverItsGroundZoomsWithAPinchAndFliesToAFixedPoint) {
    testsupport::FrameDriver frames(0.02f);
    auto tmpl = engine::Template::Load(
        (testsupport::SourceDir() / "resources/sample/res/prefab/Scene/free_camera_rig.prefab").string());
    engine::SceneObject* root = tmpl->Instantiate();
    RAVOCamera* rig = root->Find("Rig")->GetComponent<RAVOCamera>();
    ASSERT_EQ(RAVOCamera::Instance(), rig);
    EXPECT_EQ(rig->groundMask, 1 << 9);
    engine::Input::SetMousePosition(Vector3(640, 360, 0));
    frames.Step(400);
    // The curves read from the template: height 20 and pitch 45 at zoom 0.5.
    EXPECT_NEAR(rig->transform().position().y, 23, 1e-2);
    EXPECT_NEAR(rig->pitch, 45, 1e-3);
    // Spreading two fingers by 100 px zooms all the way in.
    SpreadTwoFingersBy100(frames);
    engine::Input::ClearTouches();
    frames.Step();  // the rig reads the gesture of the frame before
    EXPECT_FLOAT_EQ(rig->scrollValue, 0);
    frames.Step(400);
    EXPECT_NEAR(rig->transform().position().y, 13, 1e-2);
    engine::Transform& lookout = root->Find("Lookout")->transform();
    rig->SetFixedPoint(&lookout);
    frames.Step(400);
    EXPECT_NEAR((rig->transform().position() - lookout.position()).magnitude(), 0, 1e-3);
    engine::Input::Reset();
}
