/*
 * Checks components that render cameras into textures, publish them as shader globals and clean up
 * when destroyed, and a grey effect that blits through a material. Each case sets sizes and
 * cameras, steps a frame so the component creates or draws its output, then reads back the camera,
 * the globals or the render pass log. Shader globals, application facts and the grey switch are
 * static, so the fixture resets them between cases.
 */
#include <gtest/gtest.h>

#include "effects/GrayCamera.h"
#include "effects/scene/CameraTextures.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderPass.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "foundation/config/GlobalCfg.h"
#include "support/FrameDriver.h"

using client::GrayCamera;
using engine::Shader;

namespace {
struct CameraTextures : ::testing::Test {
    testsupport::FrameDriver frames{0.02f};
    void SetUp() override { Shader::ClearGlobals(); }
    void TearDown() override {
        Shader::ClearGlobals();
        engine::Application::Reset();
        // Static members outlive the scene objects, so a switch left on would carry over into the
        // next case.
        GrayCamera::s_gray = false;
        GrayCamera::s_grayShader.reset();
    }
};
}  // namespace

TEST_F(CameraTextures, TheScreenTextureIsTheScreensShapeAtItsWidthAndFollowsTheMainCamera) {
    engine::Screen::SetResolution(1280, 720);
    auto* cam = engine::SceneObject::Create("TexCam")->AddComponent<engine::Camera>();
    auto* main = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
    main->transform().SetPosition(engine::Vector3(1, 2, 3));
    auto* obj = engine::SceneObject::Create("Tex")->AddComponent<client::ScreenTexObj>();
    obj->c = cam;
    obj->main = main;
    frames.Step();
    // This copy of the static handle lets the texture still be asked about after its component is
    // gone.
    auto tt = client::ScreenTexObj::tt;
    ASSERT_TRUE(tt);
    EXPECT_EQ(tt->width(), 1024);
    // The width is fixed and the height follows the screen: 1024 * 720 / 1280 = 576.
    EXPECT_EQ(tt->height(), 576);
    EXPECT_EQ(tt->name, "sc");
    EXPECT_EQ(cam->targetTexture, tt);
    EXPECT_EQ(Shader::GetGlobalTexture("sc"), tt);
    EXPECT_EQ(cam->transform().position(), main->transform().position());
    engine::DestroyImmediate(obj->sceneObject());
    // Destroying the component destroys the texture itself, even though a handle to it is still
    // held here.
    EXPECT_FALSE(tt->IsAlive());

    auto* b = engine::SceneObject::Create("TexB")->AddComponent<client::ScreenTexObjB>();
    b->c = cam;
    b->tsize = 512;
    frames.Step();
    // The same rule with tsize as the width: 512 * 720 / 1280 = 288.
    EXPECT_EQ(client::ScreenTexObjB::tt->height(), 288);
    engine::DestroyImmediate(b->sceneObject());
    // Once the component is gone the global reads as black, so shaders sampling it don't get a
    // destroyed texture.
    EXPECT_EQ(Shader::GetGlobalTexture("sc"), engine::Texture2D::blackTexture());
}

TEST_F(CameraTextures, ShadowKeywordsFollowTheComponentAndItsTextureIsWide) {
    Shader::Add("ravo/ravo_shadow");
    auto* go = engine::SceneObject::Create("ShadowCam");
    auto* cam = go->AddComponent<engine::Camera>();
    auto* blur = go->AddComponent<client::CoolGaussianBlur>();
    blur->c = cam;
    blur->size = 256;
    // No frame has run yet: adding the component is enough to switch the keyword on.
    EXPECT_TRUE(Shader::IsKeywordEnabled("RAVOSHAWDOWS_ON"));
    frames.Step();
    // The texture is twice as wide as size, while _Resolution.x below carries size itself, 256 and
    // not 512.
    EXPECT_EQ(blur->tt->width(), 512);
    EXPECT_EQ(blur->tt->height(), 256);
    EXPECT_EQ(cam->targetTexture, blur->tt);
    EXPECT_EQ(cam->replacementShader(), Shader::Find("ravo/ravo_shadow"));
    EXPECT_EQ(cam->replacementTag(), "RenderType");
    EXPECT_EQ(blur->ScreenMat()->GetVector("_Resolution").x, 256);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("dis"), 0.001f);
    blur->SetEnabled(false);
    // The two keywords work as a pair: turning the component off enables one and disables the
    // other.
    EXPECT_TRUE(Shader::IsKeywordEnabled("RAVOSHAWDOWS_OFF"));
    EXPECT_FALSE(Shader::IsKeywordEnabled("RAVOSHAWDOWS_ON"));
    go->SetActive(true);
    blur->SetEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled("RAVOSHAWDOWS_ON"));
    // Taken before the destroy, because blur goes with its object and can't be read afterwards.
    auto tt = blur->tt;
    engine::DestroyImmediate(go);
    EXPECT_FALSE(tt->IsAlive());
}

TEST_F(CameraTextures, TheGreyEffectCopiesThroughItsMaterialOnlyWhileOn) {
    auto facts = engine::Application::systemFacts();
    facts.supportsImageEffects = true;
    engine::Application::SetSystemFacts(facts);
    Shader::Add(GrayCamera::kShaderName);
    // The stored switch has to be in place before Init, which turns it into the grey state seen on
    // the first frame.
    client::GData::SetStr(GrayCamera::kPrefKey, "1");
    GrayCamera::Init();
    auto* go = engine::SceneObject::Create("MainCam");
    go->AddComponent<engine::Camera>();
    auto* gray = go->AddComponent<GrayCamera>();
    frames.Step();
    ASSERT_TRUE(gray->enabled());
    // Grey from the first frame, from the stored switch.
    ASSERT_FALSE(engine::RenderPass::log().empty());
    EXPECT_EQ(engine::RenderPass::log().back().blitMaterial, "GrayCameraEffect");
    GrayCamera::s_gray = false;
    frames.Step();
    // Switched off, the effect still blits, but with no material, so the picture passes through
    // unchanged in the log's terms.
    EXPECT_EQ(engine::RenderPass::log().back().blitMaterial, "");

    // Without image effects the component turns itself off.
    engine::Application::Reset();
    auto* other = engine::SceneObject::Create("Other");
    other->AddComponent<engine::Camera>();
    auto* off = other->AddComponent<GrayCamera>();
    frames.Step();
    EXPECT_FALSE(off->enabled());
    client::GData::SetStr(GrayCamera::kPrefKey, "0");
}
