#include <gtest/gtest.h>

#include "effects/GrayCamera.h"
#include "engine/render/Shader.h"
#include "foundation/config/GData.h"
#include "support/LogCapture.h"

using client::GData;
using client::GrayCamera;

TEST(GrayCamera, TheStoredSwitchCountsOnlyWithItsShader) {
    testsupport::LogCapture logs;
    engine::Shader::Clear();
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
    GrayCamera::Init();
    EXPECT_FALSE(GrayCamera::s_gray);
    engine::Shader::Clear();
    GrayCamera::s_grayShader.reset();
}
