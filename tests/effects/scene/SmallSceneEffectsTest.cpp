/*
 * Steps four small scene components through simulated frames and checks the values they leave on
 * materials, renderers and transforms. Components get their inputs through public fields before
 * the first frame that uses them, and the results are read back from the engine objects. The frame
 * length is chosen so that step counts turn into round times: 100 frames of 0.02 s are 2 s.
 * RavoCtrlLight::movebg is static, so a value left set by one test would reach the next.
 */
#include <gtest/gtest.h>

#include "effects/scene/RavoCtrlLight.h"
#include "effects/scene/SmallSceneEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using engine::Vector2;
using engine::Vector3;

namespace {
std::shared_ptr<engine::Material> Tinted(float alpha) {
    auto m = std::make_shared<engine::Material>();
    m->SetColor("_TintColor", engine::Color(0.3f, 0.4f, 0.5f, alpha));
    return m;
}
}  // namespace

TEST(SmallSceneEffects, ShadesFallToTheUpperBoundThenSweepTwoSecondsEachWay) {
    testsupport::FrameDriver frames(0.02f);
    auto* go = engine::SceneObject::Create("Building");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(Tinted(1));
    auto* shade = go->AddComponent<client::CityBuildingShadeCtrl>();
    shade->mesh_render = r;
    frames.Step();
    // The starting alpha of 1 lies above the upper bound, so the next frame has to drop it
    // straight to 0.5.
    shade->StartShades(0.2f, 0.5f, 2);
    frames.Step();
    EXPECT_FLOAT_EQ(shade->mat->GetColor("_TintColor").a, 0.5f);
    frames.Step(100);  // 2 s down
    // A sweep of 0.3 over 100 frames moves 0.003 a frame, so a tolerance of 0.01 forgives about
    // three frames.
    EXPECT_NEAR(shade->mat->GetColor("_TintColor").a, 0.2f, 0.01f);
    frames.Step(100);  // 2 s up
    EXPECT_NEAR(shade->mat->GetColor("_TintColor").a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(shade->mat->GetColor("_TintColor").r, 0.3f);
    shade->EndShades();
    // Read with no frame in between: EndShades itself has to put the alpha back.
    EXPECT_FLOAT_EQ(shade->mat->GetColor("_TintColor").a, 1.0f);

    testsupport::LogCapture logs;
    shade->StartShades(0.2f, 0.5f, 0);
    EXPECT_FALSE(shade->active);
    EXPECT_EQ(logs.Count("StartShades: the duration"), 1u);
}

TEST(SmallSceneEffects, VeryLowSetJudgesTheFrameAfterHalfASecond) {
    // 15 frames a second hides the renderer and 30 keeps it, so the limit lies between the two.
    for (auto [dt, shown] : {std::pair{1.0f / 15, false}, {1.0f / 30, true}}) {
        testsupport::FrameDriver frames(dt);
        auto* go = engine::SceneObject::Create("Deco");
        auto* r = go->AddComponent<engine::MeshRenderer>();
        go->AddComponent<client::VeryLowSet>();
        frames.StepSeconds(0.6f);
        EXPECT_EQ(r->enabled(), shown) << dt;
        // Off and on again: judged again.
        r->SetEnabled(true);
        // The renderer was enabled by hand above, so finding it hidden again proves a second
        // judgement and not a leftover of the first.
        go->SetActive(false);
        go->SetActive(true);
        frames.StepSeconds(0.6f);
        EXPECT_EQ(r->enabled(), shown) << dt;
    }
}

TEST(SmallSceneEffects, TheBackgroundCameraFollowsMoveBg) {
    testsupport::FrameDriver frames(0.02f);
    auto* cam = engine::SceneObject::Create("BgCam");
    auto* move = engine::SceneObject::Create("Mover")->AddComponent<client::LRMoveCam>();
    move->movecam = &cam->transform();
    client::RavoCtrlLight::movebg = 1;
    frames.Step();
    EXPECT_FLOAT_EQ(cam->transform().localPosition().x, -620);
    EXPECT_FLOAT_EQ(client::LRMoveCam::MoveBgFromX(-620), 1.24f);
    client::RavoCtrlLight::movebg = 0;
}

TEST(SmallSceneEffects, TheLoopingUvHoldsItsStartASecondAfterEachPass) {
    testsupport::FrameDriver frames(0.1f);
    auto* go = engine::SceneObject::Create("Uv");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* uv = go->AddComponent<client::RavoAniUv>();
    uv->mov1 = Vector2(0, 0);
    uv->mov2 = Vector2(1, 0);
    frames.Step(5);
    EXPECT_NEAR(r->sharedMaterial()->GetTextureOffset("_MainTex").x, 0.5f, 1e-4);
    frames.Step(6);  // reaches 1, then restarts from -1
    // Ten frames of 0.1 s cover the whole second of the hold.
    for (int i = 0; i < 10; ++i) {
        frames.Step();
        EXPECT_NEAR(r->sharedMaterial()->GetTextureOffset("_MainTex").x, 0.0f, 1e-4) << i;
    }
    frames.Step(3);
    EXPECT_GT(r->sharedMaterial()->GetTextureOffset("_MainTex").x, 0.1f);
}
