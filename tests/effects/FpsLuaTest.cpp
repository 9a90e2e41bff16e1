// The frame-rate overlay as the scripts see it: both switches read and
// written, Init, and the sample read-only.
#include <gtest/gtest.h>

#include "effects/Fps.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/script/ScriptLoader.h"
#include "engine/ui/imgui/Gui.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using client::Fps;
using client::LuaManager;

namespace {

class FpsLuaTest : public ::testing::Test {
protected:
    // The overlay flags, Gui, Prefs and the data path are process-wide, so each test starts from a
    // reset. The path is set before the reload so that Prefs are reread with this test's folder in
    // place.
    void SetUp() override {
        engine::Gui::Reset();
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
    }
    // The flags are static and outlive the fixture. They are put back to off here, or a later test
    // would start with an overlay showing.
    void TearDown() override {
        LuaManager::Close();
        engine::ScriptLoader::Instance().ClearSources();
        Fps::s_showFps = false;
        Fps::s_showMem = false;
        engine::Gui::Reset();
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    engine::ValueList Run(const std::string& code) {
        return LuaManager::GetInstance().state().DoString(code, "=fps");
    }

    testsupport::TempDir folder;
    testsupport::FrameDriver driver;
};

TEST_F(FpsLuaTest, ScriptsSwitchTheOverlaysInitAndReadTheSample) {
    Fps::s_showFps = true;
    Fps::s_showMem = true;
    // The locals take both values before the script clears s_showMem, so the script returns true,
    // true while C++ then sees false.
    auto r = Run("local a, b = Fps.s_showFps, Fps.s_showMem; Fps.s_showMem = false; return a, b");
    EXPECT_TRUE(r.at(0).AsBool());
    EXPECT_TRUE(r.at(1).AsBool());
    EXPECT_FALSE(Fps::s_showMem);
    EXPECT_TRUE(Fps::s_showFps);

    Run("Fps.Init()");
    ASSERT_NE(Fps::instance(), nullptr);
    EXPECT_NE(engine::Scene::FindPath(Fps::kObjectName), nullptr);
    EXPECT_FALSE(Fps::s_showFps) << "Init turns both overlays off";
    Run("Fps.s_showFps = true");
    EXPECT_TRUE(Fps::s_showFps);

    // Frames of 0.02 s: 50 frames a second.
    driver.StepSeconds(1.5f);
    // pcall turns the failed write into a first result of false, which lands in r.at(1) behind the
    // rate.
    r = Run("return Fps.fps, pcall(function() Fps.fps = 99 end)");
    EXPECT_EQ(Fps::fps(), 50);
    EXPECT_EQ(r.at(0).AsNumber(), 50);
    EXPECT_FALSE(r.at(1).AsBool()) << "the sample is read-only";
    EXPECT_EQ(Fps::fps(), 50);
}

}  // namespace
