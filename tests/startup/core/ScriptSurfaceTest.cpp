// What a real script calls: after the start on the packed sample has run the
// scripts' Main, a test script (tests/support/scripts/surface.lua) calls the
// registered helpers from the client's own state, so a registration that is
// missing fails here. The festival edition of the running client is checked
// on the same start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "StartSceneFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "foundation/config/ConfigItem.h"
#include "foundation/config/FestivalFishCfg.h"
#include "foundation/util/ReflectUtil.h"
#include "foundation/util/SimpleTween.h"
#include "startup/core/CommonTransfer.h"
#include "startup/core/GameCore.h"
#include "startup/lua/LuaManager.h"
#include "support/Paths.h"

namespace {

using engine::SceneObject;
using engine::Value;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class ScriptSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The built-in folder carries the festival flags, as the client's package does.
        engine::Application::SetDataPath((testsupport::SourceDir() / "resources/builtin").string());
        // The flags are read once per process: read them from this package.
        client::FestivalFishCfg::instance().Init();
        f.PackSample();
        f.AddRunner();
        ASSERT_TRUE(f.frames().StepUntil([&] { return f.log().Count("Game.Start") > 0; }, 900))
            << ::testing::PrintToString(f.core().startTrace().size());
    }

    starttest::StartSceneFixture f;
};

TEST_F(ScriptSurfaceTest, EveryHelperAScriptCallsIsRegisteredAndAnswers) {
    engine::LuaState& lua = client::LuaManager::GetInstance().state();
    std::vector<std::string> failures;
    int checks = 0;
    lua.Function("check", [&](bool ok, std::string what) {
        ++checks;
        if (!ok) failures.push_back(what);
    });
    lua.DoString(R"(
        function eq(got, want, what)
            check(got == want, tostring(what) .. ": got " .. tostring(got) .. ", want " .. tostring(want))
        end
        function near(got, want, what)
            check(type(got) == "number" and math.abs(got - want) < 1e-4,
                  tostring(what) .. ": got " .. tostring(got) .. ", want " .. tostring(want))
        end
    )");

    SceneObject* gamePanel = engine::Scene::Find("GamePanel");
    ASSERT_NE(gamePanel, nullptr);
    auto* input = SceneObject::Create("Input")->AddComponent<engine::UIInput>();
    auto* toggle = SceneObject::Create("Toggle")->AddComponent<engine::UIToggle>();
    toggle->onChange.push_back([] {});
    auto* label = SceneObject::Create("Label")->AddComponent<engine::UILabel>();
    label->trueTypeFont = "normal";
    // A vertical list of ten rows of 40 below a 100-unit window.
    SceneObject* scrollObj = SceneObject::Create("List");
    auto* view = scrollObj->AddComponent<engine::UIScrollView>();
    view->panel()->baseClipRegion = engine::Vector4(0, 0, 100, 100);
    for (int i = 0; i < 10; ++i) {
        auto* row = SceneObject::Create("Row" + std::to_string(i), scrollObj);
        row->transform().SetLocalPosition(engine::Vector3(0, 30.0f - 40.0f * i, 0));
        row->AddComponent<engine::UIWidget>()->SetDimensions(100, 40);
    }
    const fs::path folder = f.persistent().path() / "surface";
    lua.SetGlobal("gamePanelTransform", Value(&gamePanel->transform()));
    lua.SetGlobal("input", Value(input));
    lua.SetGlobal("toggle", Value(toggle));
    lua.SetGlobal("label", Value(label));
    lua.SetGlobal("scrollObj", Value(scrollObj));
    lua.SetGlobal("folder", Value(folder.string()));

    engine::Settings::SetValue("script.fansGroupUrl", "http://127.0.0.1:8080/fans?page=1");

    const fs::path script = testsupport::SourceDir() / "tests/support/scripts/surface.lua";
    lua.DoString(ReadFile(script), "@surface.lua");
    for (const auto& what : failures) ADD_FAILURE() << what;
    EXPECT_GT(checks, 100);

    // What the calls did on the native side.
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeLeft());
    EXPECT_FALSE(engine::Screen::autorotateToLandscapeRight());
    input->SetValue("typed");
    toggle->Set(true);
    EXPECT_EQ(lua.Call("inputChanged")->at(0).AsNumber(), 101)
        << "one input change, the toggle's last callback";
    // The social app could not open the page's app link, so the page itself opened.
    EXPECT_EQ(client::CommonTransfer::FansGroupAppLink("http://127.0.0.1:8080/fans?page=1"),
              "fb://facewebmodal/f?href=http%3A%2F%2F127.0.0.1%3A8080%2Ffans%3Fpage%3D1");
    EXPECT_EQ(engine::Application::lastOpenedURL(), "http://127.0.0.1:8080/fans?page=1");
    engine::Settings::SetValue("script.fansGroupUrl", "");
    // The far end: the last row's bottom (-350) at the window's bottom (-50).
    EXPECT_NEAR(view->clipCenter().y, -300, 1e-3);

    // The client's types and enums are known by name from the start.
    EXPECT_NE(client::ReflectUtil::CreateInstance<client::ConfigItem>("FlyCoinConfigItem"), nullptr);
    EXPECT_NE(client::ReflectUtil::CreateInstance<client::ConfigItem>("LoadingTipsCfgItem"), nullptr);
    client::SimpleTween::Ease ease{};
    EXPECT_TRUE(client::ReflectUtil::TryParseEnum("EaseOut", ease));
    EXPECT_EQ(ease, client::SimpleTween::Ease::EaseOut);
    EXPECT_FALSE(client::ReflectUtil::TryParseEnum("easeout", ease));
}

// The festival edition of the running client: the flags packed with it are
// read, the big-award icons of the active festival reach the scripts, and
// the flags for the next build go under the persistent folder.
TEST_F(ScriptSurfaceTest, TheFestivalEditionIsWiredInTheRunningClient) {
    EXPECT_EQ(f.log().Count("festivalFishInfo"), 0u) << "the flags resource is packed with the client";
    EXPECT_GT(
        f.log().Count("检测鱼资源 buildMidAutumnAssetBundle = False, buildChristmasAssetBundle = False, "
                      "buildSpringFestivalAssetBundle = False"),
        0u);

    client::FestivalFishCfg& cfg = client::FestivalFishCfg::instance();
    engine::LuaState& lua = client::LuaManager::GetInstance().state();
    lua.DoString(R"(
        BigAwardMgr = { ChangeMonsterIconById = function(id, icon)
            festivalIcons = (festivalIcons or "") .. id .. ":" .. icon .. ";" end }
    )");
    // The running client's flags say Christmas.
    cfg.m_festivalInfo.m_infoJson =
        nlohmann::json::parse(R"({"MidAutumn":0,"Christmas":1,"SpringFestival":0})");
    cfg.AddCfgItem(cfg.m_christmasCfgs, client::FishIconCfgItem{3, "灯笼鱼", 230, "xmas_lantern"});
    cfg.CheckBigAwardSpr();
    EXPECT_EQ(lua.GetGlobal("festivalIcons").AsString(), "3:xmas_lantern;");

    cfg.buildSpringFestivalAssetBundle(true);
    const fs::path written = f.persistent().path() / "Resources/festivalFishInfo.json";
    ASSERT_TRUE(fs::exists(written));
    EXPECT_EQ(nlohmann::json::parse(ReadFile(written)),
              nlohmann::json::parse(R"({"MidAutumn":0,"Christmas":0,"SpringFestival":1})"));
    EXPECT_TRUE(cfg.buildChristmasAssetBundle()) << "the running client keeps the flags it loaded";
    cfg.ClearCfgs();
    cfg.Init();
}

}  // namespace
