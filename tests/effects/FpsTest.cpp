/*
 * Drives the frame-rate overlay with frames of a chosen length and checks what it samples, what it
 * paints and when it lowers the shader detail. The fixture sets memory size and detail level, then
 * runs Init, after which each test picks a frame time, steps the driver and reads either the
 * component or the painted Gui items. The two overlay flags are static, so a test turns on what it
 * needs and TearDown turns both off. Long slow stretches are simulated by stepping and need no
 * real waiting.
 */
#include <gtest/gtest.h>

#include "effects/Fps.h"
#include "effects/ShaderCtrler.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/config/GData.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using client::Fps;
using engine::Gui;
using engine::GuiItemKind;

namespace {

class FpsTest : public ::testing::Test {
public:
    void SetUp() override {
        Gui::Reset();
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
        // The 4096 set here is the number the memory test later expects as "4096MB".
        engine::Application::SetSystemMemorySize(4096);
        // Detail starts at the maximum, so a later drop to the minimum can be seen.
        engine::Shader::SetGlobalMaximumLOD(client::ShaderCtrler::MAX_SHADER_LOD);
        Fps::Init();
        fps = Fps::instance();
        ASSERT_NE(fps, nullptr);
    }
    void TearDown() override {
        Fps::s_showFps = false;
        Fps::s_showMem = false;
        Gui::Reset();
    }

    testsupport::TempDir folder;
    testsupport::FrameDriver driver;
    testsupport::LogCapture logs;
    // Borrowed from Fps::instance() once Init has run; the fixture does not delete it.
    Fps* fps = nullptr;
};

}  // namespace

TEST_F(FpsTest, InitHidesBothOverlaysAndDrawsNothing) {
    EXPECT_EQ(fps->sceneObject()->name(), "Fps");
    EXPECT_FALSE(Fps::s_showFps);
    EXPECT_FALSE(Fps::s_showMem);
    driver.Step(30, 0.1f);
    EXPECT_TRUE(Gui::Paint().empty());
}

// The cases sit close to the colour limits: 10 is red, 15 and 20 are yellow, 22 and 30 are green.
// So 15 already counts as yellow, and green begins somewhere above 20 and no later than 22.
TEST_F(FpsTest, MeterColourFollowsTheSampledFrameRate) {
    struct Case {
        float dt;
        int fps;
        engine::Color colour;
    } cases[] = {
        {0.1f, 10, engine::Color::red},        {1.0f / 15, 15, engine::Color::yellow},
        {0.05f, 20, engine::Color::yellow},    {1.0f / 22, 22, engine::Color::green},
        {1.0f / 30, 30, engine::Color::green},
    };
    Fps::s_showFps = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        driver.SetDt(c.dt);
        // The smoothed frame time settles within a few seconds at a steady
        // rate; the samples after that read the rate exactly.
        driver.StepSeconds(6.0f);
        EXPECT_EQ(Fps::fps(), c.fps);
        const auto* label = Gui::Paint().Find(GuiItemKind::Label, "FPS:" + std::to_string(c.fps));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->style.textColor, c.colour);
        EXPECT_EQ(label->style.fontSize, 25);
        EXPECT_TRUE(label->style.bold);
    }
    // The memory line only with its flag.
    EXPECT_EQ(Gui::Paint().FindPrefix(GuiItemKind::Label, "used:"), nullptr);
}

TEST_F(FpsTest, MemoryLineShowsUsedMegabytesInGreen) {
    Fps::s_showFps = true;
    Fps::s_showMem = true;
    // One frame of 0.1 s is too short for a rate sample, hence "FPS:0" below, but the memory text
    // is already filled in.
    driver.Step(1, 0.1f);
    // Without the native helper no memory is reported as available.
    EXPECT_EQ(fps->memoryText(), "4096MB");
    EXPECT_TRUE(logs.Contains("memory used: 4096MB, left: 0MB"));
    const auto& f = Gui::Paint();
    ASSERT_EQ(f.Labels().size(), 2u);
    EXPECT_EQ(f.Labels()[0], "FPS:0");
    EXPECT_EQ(f.Labels()[1], "used:4096MB");
    EXPECT_EQ(f.Find(GuiItemKind::Label, "used:4096MB")->style.textColor, engine::Color::green);
}

TEST_F(FpsTest, SlowSecondsRestBetween15And24AndFallAbove) {
    driver.SetDt(0.05f);  // 20 fps
    driver.StepSeconds(1.5f);
    ASSERT_EQ(Fps::fps(), 20);
    // The baseline is taken only after the rate reads 20, so anything the first frames added is
    // already part of it. Five more seconds at 20 must leave it unchanged.
    float resting = fps->slowSeconds();
    driver.StepSeconds(5);
    EXPECT_FLOAT_EQ(fps->slowSeconds(), resting);
    driver.SetDt(1.0f / 30);
    driver.StepSeconds(5);
    EXPECT_LT(fps->slowSeconds(), 0.0f);  // no lower bound
}

TEST_F(FpsTest, SixtySlowSecondsSwitchToLowDetailOnce) {
    // The stored level starts as "2", so reading "0" later proves that the switch wrote it.
    client::GData::Set(client::GDataType::ShaderLod, "2");
    driver.SetDt(0.1f);
    driver.StepSeconds(59);
    EXPECT_FALSE(fps->switchedToLow());
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), client::ShaderCtrler::MAX_SHADER_LOD);
    // This brings the slow time to 59 + 1.5 = 60.5 s, just past the limit of 60.
    driver.StepSeconds(1.5f);
    EXPECT_TRUE(fps->switchedToLow());
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), client::ShaderCtrler::MIN_SHADER_LOD);
    EXPECT_EQ(client::ShaderCtrler::globalMaximumLOD(), client::ShaderCtrler::MIN_SHADER_LOD);
    EXPECT_EQ(client::GData::Get(client::GDataType::ShaderLod, ""), "0");

    // Never again, however long the game stays slow.
    engine::Shader::SetGlobalMaximumLOD(client::ShaderCtrler::MAX_SHADER_LOD);
    // Another 70 s would be enough for a second switch if the component could make one; the level
    // raised by hand must stay.
    driver.StepSeconds(70);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), client::ShaderCtrler::MAX_SHADER_LOD);
}

TEST_F(FpsTest, AlreadyLowDetailOnlyMarksTheSwitch) {
    // With detail already at the minimum, the component still sets its switched mark but leaves
    // the stored level at "2", so the lowering itself was not run again.
    engine::Shader::SetGlobalMaximumLOD(client::ShaderCtrler::MIN_SHADER_LOD);
    client::GData::Set(client::GDataType::ShaderLod, "2");
    driver.SetDt(0.1f);
    driver.StepSeconds(61);
    EXPECT_TRUE(fps->switchedToLow());
    EXPECT_EQ(client::GData::Get(client::GDataType::ShaderLod, ""), "2");
}
