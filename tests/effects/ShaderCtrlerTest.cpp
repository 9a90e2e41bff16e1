/*
 * Checks how picking a quality level changes three things together: the global shader detail, the
 * shadow camera's object and the stored level. Levels are picked from C++ and from Lua, with and
 * without a shadow camera. A last test covers the memory tiers, the per-device levels and the
 * parsing of a property list. The state involved is global, so the fixture resets it after each
 * test.
 */
#include <gtest/gtest.h>

#include "effects/ShaderCtrler.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/script/ScriptLoader.h"
#include "foundation/config/GData.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"

using client::GData;
using client::GDataType;
using client::ShaderCtrler;

namespace {
struct ShaderLevels : ::testing::Test {
    testsupport::FrameDriver frames;
    void TearDown() override {
        // The camera belongs to this test's scene, so the global pointer must not outlive it.
        client::GlobalObjs::s_shadowCam = nullptr;
        client::LuaManager::Close();
        engine::ScriptLoader::Instance().ClearSources();
        engine::Shader::SetGlobalMaximumLOD(INT_MAX);
        engine::Application::Reset();
    }
    // The fallback "none" keeps a level that was never stored apart from a stored "0".
    std::string Stored() { return GData::GetStr("ShaderLod", "none"); }
};
}  // namespace

TEST_F(ShaderLevels, EachLevelSetsTheGlobalDetailTheShadowCameraAndTheStoredLevel) {
    auto* shadow = engine::SceneObject::Create("ShadowCam");
    client::GlobalObjs::s_shadowCam = shadow->AddComponent<engine::Camera>();
    // High comes twice on purpose: the second time it must switch the shadow object back on after
    // the middle level has switched it off.
    struct Case {
        void (*op)();
        int lod;
        bool shadowOn;
        const char* stored;
    } cases[] = {
        {&ShaderCtrler::SetHighLod, 351, true, "2"},
        {&ShaderCtrler::SetMidLod, 301, false, "1"},
        {&ShaderCtrler::SetHighLod, 351, true, "2"},
        {&ShaderCtrler::SetLowLod, 251, false, "0"},
    };
    for (const auto& c : cases) {
        c.op();
        EXPECT_EQ(engine::Shader::globalMaximumLOD(), c.lod);
        EXPECT_EQ(shadow->activeSelf(), c.shadowOn) << c.lod;
        EXPECT_EQ(Stored(), c.stored);
    }
    // setShaderLod touches neither the camera nor the stored level.
    ShaderCtrler::SetHighLod();
    ShaderCtrler::setShaderLod(200);
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 200);
    EXPECT_TRUE(shadow->activeSelf());
    EXPECT_EQ(Stored(), "2");
    // Init twice: back to low each time.
    ShaderCtrler::Init();
    ShaderCtrler::Init();
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 251);
    EXPECT_FALSE(shadow->activeSelf());
    EXPECT_EQ(Stored(), "0");
}

TEST_F(ShaderLevels, WithoutTheShadowCameraTheLevelAndStoreStillChange) {
    // No shadow camera is set in this test, so a null pointer must be skipped and not end the
    // change early.
    ShaderCtrler::SetHighLod();
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 351);
    EXPECT_EQ(Stored(), "2");
}

TEST_F(ShaderLevels, TheScriptsPickLevels) {
    auto& lua = client::LuaManager::GetInstance().state();
    lua.DoString("ShaderCtrler.SetMidLod()", "=lod");
    EXPECT_EQ(engine::Shader::globalMaximumLOD(), 301);
    auto v = lua.DoString(
        "ShaderCtrler.SetHighLod() return ShaderCtrler.MAX_SHADER_LOD, ShaderCtrler.MIN_SHADER_LOD, "
        "ShaderCtrler.s_tintColor",
        "=lod");
    ASSERT_EQ(v.size(), 3u);
    // A property id is handed to the scripts as a plain number and equals the one C++ looks up by
    // name.
    EXPECT_EQ(v[2].AsNumber(), engine::Shader::PropertyToID("_TintColor"));
    EXPECT_EQ(v[0].AsNumber(), 351);
    EXPECT_EQ(v[1].AsNumber(), 251);
    EXPECT_EQ(Stored(), "2");
}

TEST(ShaderQuality, MemoryTiersAndDeviceLevels) {
    // The limits belong to the lower tier: 1024 is still tier 0 and 2048 still tier 1, while one
    // megabyte more moves up.
    for (auto [mb, tier] : {std::pair{512, 0}, {1024, 0}, {1025, 1}, {2048, 1}, {2049, 2}, {8192, 2}}) {
        engine::Application::SetSystemMemorySize(mb);
        EXPECT_EQ(ShaderCtrler::GetMemoryTier(), tier) << mb;
    }
    engine::Application::Reset();
    auto& cfg = client::DeviceQualityCfg::instance();
    cfg.Init();
    EXPECT_EQ(cfg.GetDeviceLevel("iPhone9,1"), 2);
    // The table lowers one model to 1. A model that is not listed gets 2, as the listed one did
    // before the table was set.
    cfg.SetTable({{"iPhone9,1", {"iPhone9,1", 1}}});
    EXPECT_EQ(cfg.GetDeviceLevel("iPhone9,1"), 1);
    EXPECT_EQ(cfg.GetDeviceLevel("other"), 2);
    // The configuration is one shared instance, so it is initialised again after the table was
    // replaced.
    cfg.Init();

    client::ShaderPropConfigItem row{"fish", "_Color:_TintColor:_op", {}};
    // The string is split at the colons, and the names keep their order.
    row.OnParsed();
    EXPECT_EQ(row.props, (std::vector<std::string>{"_Color", "_TintColor", "_op"}));
}
