/*
 * Runs the water mirror, flow and caustic components frame by frame and checks the matrices,
 * textures and material values they send to shaders. The mirror follows the main camera, renders
 * through a camera of its own and publishes its texture and _ProjMatrix as shader globals. Those
 * globals and the main camera pointer are static state, so the fixture resets them around each
 * test. Components do their work when a frame is stepped, so most results are read after
 * frames.Step().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/scene/RavoFlow.h"
#include "effects/scene/RavoMirrorReflection.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "foundation/util/GlobalObjs.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using client::RavoMirrorReflection;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;

namespace {
struct Water : ::testing::Test {
    testsupport::FrameDriver frames{0.02f};
    engine::Camera* main = nullptr;
    std::shared_ptr<engine::Material> ocean;

    void SetUp() override {
        Shader::ClearGlobals();
        auto* camGo = engine::SceneObject::Create("MainCam");
        // From ten up and ten back, a pitch of 45 degrees looks straight at the origin, where the
        // surfaces from MakeWater lie.
        camGo->transform().SetPosition(Vector3(0, 10, -10));
        camGo->transform().SetEulerAngles(Vector3(45, 0, 0));
        main = camGo->AddComponent<engine::Camera>();
        client::GlobalObjs::s_mainCam = main;
        ocean = std::make_shared<engine::Material>(engine::Shader::Add("ravo/water"));
    }
    void TearDown() override {
        client::GlobalObjs::s_mainCam = nullptr;
        engine::Application::Reset();
        Shader::ClearGlobals();
    }
    // The surfaces share the one ocean material, so what a component writes to it can be read
    // through `ocean`.
    RavoMirrorReflection* MakeWater(const std::string& name = "Water") {
        auto* go = engine::SceneObject::Create(name);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ocean);
        return go->AddComponent<RavoMirrorReflection>();
    }
};
}  // namespace

// The plane (0, 1, 0, -0.1) is the height y = 0.1, and mirroring turns y into 0.2 - y: 0 gives
// 0.2, 5 gives -4.8 and the main camera's 10 gives -9.8, while x and z stay.
TEST_F(Water, TheMirrorPlaneSitsAboveTheWaterAndTheCameraIsMirroredInIt) {
    auto R = RavoMirrorReflection::CalculateReflectionMatrix(Vector4(0, 1, 0, -0.1f));
    EXPECT_NEAR(R.MultiplyPoint(Vector3(3, 0, 1)).y, 0.2f, 1e-6);
    EXPECT_NEAR(R.MultiplyPoint(Vector3(3, 5, 1)).y, 0.2f - 5, 1e-6);
    Vector3 m = R.MultiplyPoint(Vector3(0, 10, -10));
    EXPECT_NEAR(m.x, 0, 1e-6);
    EXPECT_NEAR(m.y, -9.8f, 1e-5);
    EXPECT_NEAR(m.z, -10, 1e-6);
    EXPECT_EQ(RavoMirrorReflection::Sgn(-3), -1);
    EXPECT_EQ(RavoMirrorReflection::Sgn(0), 0);
}

TEST_F(Water, PointsOnTheClipPlaneLandOnTheNearPlane) {
    auto* water = MakeWater();
    frames.Step();
    engine::Camera* rc = water->reflectionCamera.Get();
    ASSERT_TRUE(rc);
    const auto P = rc->projectionMatrix(), V = rc->worldToCameraMatrix();
    // These points lie at the mirror plane's height of 0.1. After the divide by w a depth of -1 is
    // the near plane, so what lies below the mirror plane is clipped from the reflection.
    for (Vector3 p : {Vector3(0, 0.1f, 0), Vector3(2, 0.1f, 3), Vector3(-4, 0.1f, 8)}) {
        Vector4 clip = P * (V * Vector4(p, 1));
        EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3) << p.x << " " << p.z;
    }
    // The water's screen matrix of the main camera, its scale undone.
    auto proj = Shader::GetGlobalMatrix("_ProjMatrix");
    // The water sits unrotated at the origin, so its local origin is also the world origin.
    // Dividing by w gives viewport coordinates, the same as the camera reports.
    Vector4 uv = proj * Vector4(0, 0, 0, 1);
    Vector3 screen = main->WorldToViewportPoint(Vector3(0, 0, 0));
    EXPECT_NEAR(uv.x / uv.w, screen.x, 1e-4);
    EXPECT_NEAR(uv.y / uv.w, screen.y, 1e-4);
}

TEST_F(Water, TheCameraAndTextureAreMadeOnceAndRebuiltAfterADisable) {
    auto* water = MakeWater();
    frames.Step(3);
    auto texture = RavoMirrorReflection::m_ReflectionTexture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 512);
    EXPECT_EQ(texture->height(), 512);
    EXPECT_EQ(texture->depth(), 16);
    engine::Camera* rc = water->reflectionCamera.Get();
    ASSERT_TRUE(rc);
    // A lower depth renders earlier, so the texture is filled before the main camera draws the
    // water with it.
    EXPECT_EQ(rc->depth, main->depth - 1);
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionTex"), texture);
    EXPECT_EQ(RavoMirrorReflection::m_ReflectionTexture, texture);
    EXPECT_EQ(water->reflectionCamera.Get(), rc);
    // Culling is inverted only while the mirror renders.
    for (const auto& r : engine::RenderPass::log()) EXPECT_EQ(r.invertCulling, r.camera == rc->sceneObject()->name());
    EXPECT_FALSE(engine::GL::invertCulling);

    // Disabling frees the texture and the camera at once, with no frame stepped in between.
    water->SetEnabled(false);
    EXPECT_FALSE(RavoMirrorReflection::m_ReflectionTexture);
    EXPECT_FALSE(water->reflectionCamera);
    water->SetEnabled(true);
    frames.Step();
    EXPECT_TRUE(RavoMirrorReflection::m_ReflectionTexture);
    EXPECT_TRUE(water->reflectionCamera);
}

TEST_F(Water, OneSurfaceTurnedOffLeavesTheTextureToTheOther) {
    auto* a = MakeWater("WaterA");
    MakeWater("WaterB");
    frames.Step();
    auto texture = RavoMirrorReflection::m_ReflectionTexture;
    a->SetEnabled(false);
    EXPECT_EQ(RavoMirrorReflection::m_ReflectionTexture, texture);
    // Comparing pointers is not enough: the pointer could stay the same while the texture it names
    // is destroyed, which would leave WaterB with a dead one.
    EXPECT_TRUE(texture->IsAlive());
}

TEST_F(Water, OffItStillSendsAlphaAndTheDetailLevel) {
    auto* water = MakeWater();
    water->enableMirrorReflection = false;
    water->alpha = 0.4f;
    // The graphics memory picks the shader's detail level: 128 gives 150 and 1024 gives 300. The
    // second frame shows that it is read again and not kept from the start.
    engine::Application::SetGraphicsMemorySize(128);
    frames.Step();
    EXPECT_FLOAT_EQ(ocean->GetFloat("_Alpha"), 0.4f);
    EXPECT_EQ(ocean->shader()->maximumLOD(), 150);
    engine::Application::SetGraphicsMemorySize(1024);
    frames.Step();
    EXPECT_EQ(ocean->shader()->maximumLOD(), 300);
    EXPECT_FALSE(water->reflectionCamera);
    EXPECT_EQ(Shader::GlobalSetCount("_ProjMatrix"), 0);
}

TEST_F(Water, AFlatWaterKeepsItsLastMatrixAndIsLoggedOnce) {
    testsupport::LogCapture logs;
    auto* water = MakeWater();
    frames.Step();
    auto good = Shader::GetGlobalMatrix("_ProjMatrix");
    // The matrix undoes the surface's scale, which is impossible for a height of 0. Three flat
    // frames must leave the last good matrix in place and log a single line.
    water->transform().SetLocalScale(Vector3(1, 0, 1));
    frames.Step(3);
    EXPECT_EQ(Shader::GetGlobalMatrix("_ProjMatrix"), good);
    EXPECT_EQ(logs.Count("has a zero scale; _ProjMatrix keeps its last value"), 1u);
}

namespace {
client::RAVOFLOW* MakeFlow(bool tagged, const std::string& name = "Flow") {
    auto shader = Shader::Add(tagged ? "ravo/flow" : "ravo/plain");
    if (tagged) shader->SetTag("FlowTag", "Flow");
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor("_FlowColor", engine::Color(0.2f, 0.4f, 0.6f, 1));
    auto* go = engine::SceneObject::Create(name);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go->AddComponent<client::RAVOFLOW>();
}
}  // namespace

TEST_F(Water, FlowPhasesCycleAndTheSpecialPassEnds) {
    auto* flow = MakeFlow(true);
    frames.Step();
    // 0.1 a second over a length of 0.5: A leads, B half a length on.
    EXPECT_NEAR(flow->phaseA, 0.002f, 1e-6);
    EXPECT_NEAR(flow->phaseB, 0.252f, 1e-6);
    // 125 frames in all bring A to 0.25 and B to 0.5, where B wraps to 0. The _PhaseLength sent is
    // half the full length.
    frames.Step(124);
    EXPECT_NEAR(flow->phaseA, 0.25f, 1e-4);
    EXPECT_NEAR(flow->phaseB, 0.0f, 1e-4);
    Vector4 sent = flow->material->GetVector("_FlowMapOffset");
    EXPECT_FLOAT_EQ(sent.x, flow->phaseA);
    EXPECT_FLOAT_EQ(flow->material->GetFloat("_PhaseLength"), 0.25f);
    // Frame 251 puts A at 0.502, which wraps to 0.002. Without useSpecial the wrap does not end
    // the flow.
    frames.Step(126);
    EXPECT_LT(flow->phaseA, 0.01f);  // wrapped at 0.5
    EXPECT_TRUE(flow->enabled());

    // Negative speed: B leads.
    auto* back = MakeFlow(true, "Back");
    back->speed = -0.1f;
    frames.Step();
    EXPECT_NEAR(back->phaseB, -0.002f, 1e-6);
    EXPECT_NEAR(back->phaseA, -0.252f, 1e-6);

    // Special with speed 0 ends at once; with destroyOnEnd the object goes.
    auto* once = MakeFlow(true, "Once");
    once->useSpecial = true;
    once->speed = 0;
    once->destroyOnEnd = true;
    // The Ref turns false when the object is destroyed; the raw `once` must not be used after that
    // frame.
    engine::Ref<engine::SceneObject> onceObj(once->sceneObject());
    frames.Step();
    EXPECT_FALSE(onceObj);
}

TEST_F(Water, AMaterialWithoutTheFlowTagIsWarnedOfAndTheFlowStops) {
    testsupport::LogCapture logs;
    auto* flow = MakeFlow(false);
    frames.Step(3);
    EXPECT_FALSE(flow->enabled());
    EXPECT_EQ(logs.Count("Flow controller warning: Material index - 0 is not flow shader."), 1u);
}

TEST_F(Water, CausticsWrapEveryTwoPointSixSevenSeconds) {
    auto* go = engine::SceneObject::Create("Caustic");
    auto* c = go->AddComponent<client::RavoCaustic>();
    for (int i = 0; i < 32; ++i) c->wavemapList.push_back(std::make_shared<engine::Texture2D>(1, 1));
    frames.SetDt(1.0f / 12);
    frames.Step();
    auto first = Shader::GetGlobalTexture("csmap3");
    EXPECT_EQ(first, c->wavemapList[0]);
    frames.Step(31);
    EXPECT_EQ(Shader::GetGlobalTexture("csmap3"), c->wavemapList[31]);
    frames.Step();  // 32 frames of 1/12 s: 2.67 s
    EXPECT_EQ(Shader::GetGlobalTexture("csmap3"), c->wavemapList[0]);
    // A shorter list holds its last frame.
    c->wavemapList.resize(4);
    // These frames lead to index 6 of the 32-image cycle; with four images left the index is held
    // at 3. Wrapping by the list's size would give 2.
    frames.Step(6);
    EXPECT_EQ(Shader::GetGlobalTexture("csmap3"), c->wavemapList[3]);
}
