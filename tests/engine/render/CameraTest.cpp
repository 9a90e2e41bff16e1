#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/Expect.h"
#include "support/FrameDriver.h"

using engine::Camera;
using engine::Screen;
using engine::Vector3;

namespace {

// Positions through two cameras agree to this many world or screen units.
constexpr float kTol = 1e-3f;

void ExpectNear(const Vector3& a, const Vector3& b, float tol = kTol) {
    testsupport::ExpectNear(a, b, tol);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(1920, 1080); }
    void TearDown() override { Screen::Reset(); }
    testsupport::FrameDriver frames;
};

TEST_F(CameraTest, PerspectiveProjectsAlongForwardWithVerticalFieldOfView) {
    auto* go = engine::SceneObject::Create("Cam");
    auto* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 90.0f;  // half height = depth
    // The centre of the view, and the top edge at depth 10.
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(960, 540, 10));
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 10, 10)), Vector3(960, 1080, 10));
    // Width follows the aspect: the right edge at 10 * 16/9.
    ExpectNear(cam->WorldToViewportPoint(Vector3(10 * 16.0f / 9.0f, 0, 10)), Vector3(1, 0.5f, 10));
    // Behind the camera the depth is negative (callers check it).
    EXPECT_LT(cam->WorldToScreenPoint(Vector3(0, 0, -4)).z, 0);
}

TEST_F(CameraTest, ConversionsRoundTripThroughAMovedTurnedCameraAndViewportRect) {
    auto* go = engine::SceneObject::Create("Cam");
    go->transform().SetPosition(Vector3(3, -2, 5));
    go->transform().SetEulerAngles(Vector3(10, 30, 0));
    auto* cam = go->AddComponent<Camera>();
    cam->rect = engine::Rect(0.25f, 0, 0.5f, 1);
    EXPECT_FLOAT_EQ(cam->pixelRect().x, 480);
    EXPECT_FLOAT_EQ(cam->aspect(), 960.0f / 1080.0f);
    for (Vector3 screen : {Vector3(480, 0, 1), Vector3(700, 333, 7.5f), Vector3(1440, 1080, 40)}) {
        Vector3 world = cam->ScreenToWorldPoint(screen);
        ExpectNear(cam->WorldToScreenPoint(world), screen, 2e-2f);
    }
    // The screen centre of the rect at depth d lies d along the forward axis.
    ExpectNear(cam->ScreenToWorldPoint(Vector3(960, 540, 4)),
               go->transform().position() + go->transform().forward() * 4);
}

TEST_F(CameraTest, OrthographicKeepsSizeAtEveryDepth) {
    auto* go = engine::SceneObject::Create("UICam");
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 1, 3)), Vector3(960, 1080, 3));
    ExpectNear(cam->WorldToScreenPoint(Vector3(0, 1, 300)), Vector3(960, 1080, 300));
    ExpectNear(cam->ScreenToWorldPoint(Vector3(1920, 0, 2)), Vector3(16.0f / 9.0f, -1, 2));
}

TEST_F(CameraTest, RenderComponentsAreRegisteredForTemplates) {
    for (const char* name : {"Camera", "MeshRenderer", "SkinnedMeshRenderer", "ParticleSystemRenderer",
                             "MeshFilter", "ParticleSystem"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
    const auto* ps = engine::ComponentRegistry::Find("ParticleSystem");
    ASSERT_NE(ps, nullptr);
    EXPECT_NE(ps->FindField("startLifetime"), nullptr);
}

}  // namespace
