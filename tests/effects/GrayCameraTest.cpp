/*
 * Checks when the grey picture effect is on and what it does to a rendered pixel. Init combines a
 * stored preference with a shader lookup into two statics, and a component beside the camera
 * applies the shader during Render while the switch is set. Both tests clear the shader list and
 * drop the static shader at the end, since these outlive a test.
 */
#include <gtest/gtest.h>

#include "effects/GrayCamera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::GData;
using client::GrayCamera;

TEST(GrayCamera, TheStoredSwitchCountsOnlyWithItsShader) {
    testsupport::LogCapture logs;
    engine::Shader::Clear();
    // The preference asks for grey, but no shader is registered yet, so Init must leave the switch
    // off and log the reason.
    GData::SetStr(GrayCamera::kPrefKey, "1");
    GrayCamera::s_gray = false;
    GrayCamera::Init();
    EXPECT_FALSE(GrayCamera::s_grayShader);
    EXPECT_FALSE(GrayCamera::s_gray);
    EXPECT_TRUE(logs.Contains("null == s_grayShader"));

    engine::Shader::Add(GrayCamera::kShaderName);
    GrayCamera::Init();
    EXPECT_TRUE(GrayCamera::s_grayShader);
    EXPECT_TRUE(GrayCamera::s_gray);

    GData::SetStr(GrayCamera::kPrefKey, "0");
    // Init reads the preference anew on each call, so a stored "0" turns the switch off even with
    // the shader present.
    GrayCamera::Init();
    EXPECT_FALSE(GrayCamera::s_gray);
    engine::Shader::Clear();
    GrayCamera::s_grayShader.reset();
}

TEST(GrayCamera, ThePictureTurnsGreyOnlyWhileTheSwitchIsOn) {
    testsupport::FrameDriver frames;
    const auto saved = engine::Application::systemFacts();
    auto facts = saved;
    // Image effects are declared supported before the component is added; the saved facts go back
    // at the end.
    facts.supportsImageEffects = true;
    engine::Application::SetSystemFacts(facts);
    engine::Shader::Clear();
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(engine::Shader::AddFromFile(
        dir.Write("shaders.json", R"([{"name": "Custom/GrayCameraEffect", "blit": "grayscale"}])").string(),
        &error))
        << error;
    GData::SetStr(GrayCamera::kPrefKey, "1");
    GrayCamera::Init();
    auto* go = engine::SceneObject::Create("MainCam");
    auto* cam = go->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(1, 0.5f, 0, 1);
    cam->targetTexture = std::make_shared<engine::RenderTexture>(8, 8);
    auto* gray = go->AddComponent<GrayCamera>();
    // One frame lets the component start; it must still be enabled afterwards, or Render would
    // show the plain picture.
    frames.Step();
    ASSERT_TRUE(gray->enabled());
    cam->Render();
    // 0.299 x 255 + 0.587 x 128 + 0.114 x 0 = 151, alpha kept.
    EXPECT_EQ(cam->targetTexture->GetPixel(3, 3), 0x979797ffu);
    // No Init or frame lies between this line and Render, so the switch is read at render time.
    // The plain background returns: 0.5 x 255 rounds to 128, giving ff8000.
    GrayCamera::s_gray = false;
    cam->Render();
    EXPECT_EQ(cam->targetTexture->GetPixel(3, 3), 0xff8000ffu);
    engine::Shader::Clear();
    GrayCamera::s_grayShader.reset();
    engine::Application::SetSystemFacts(saved);
}
