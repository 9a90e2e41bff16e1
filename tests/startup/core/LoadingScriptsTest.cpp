// What the scripts see of the loading screens and resources: the loading
// after the first login run from Lua to its end, the background, the
// resource table and a widget slot.
#include <gtest/gtest.h>

#include "LoadingFixture.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "startup/core/GamePreloader.h"
#include "startup/core/LoadingResAfterFirstLogin.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/WidgetSlot.h"
#include "ui/GameAdBg.h"

namespace client::testing_res {
namespace {

class LoadingScriptsTest : public LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        mgr().PreLoadAssetBundlePart2(nullptr);
        frames.Step(6);
        ResourceManager::instance().Initialize();
        // A static flag that RunLoading clears, so it is set again here and in TearDown whatever
        // an earlier test did.
        LoadingResAfterFirstLogin::s_isFirstLoad = true;
    }
    void TearDown() override {
        // Lua goes first: its globals, such as bg, slots and dlg, refer to scene objects that the
        // later steps take down.
        LuaManager::Close();
        GameAdBg::Destroy();
        LoadingResAfterFirstLogin::s_isFirstLoad = true;
        LoadingFixture::TearDown();
    }
    engine::ValueList Lua(const std::string& code) { return LuaManager::instance().state().DoString(code); }
};

TEST_F(LoadingScriptsTest, RunLoadingFromTheScriptsEndsWhenTheirConfigUpdateCallsBack) {
    Lua(R"(
        CfgUpdateMgr = { Start = function(done) pendingCfgDone = done end }
        loadingDone = 0
        first = LoadingResAfterFirstLogin.s_isFirstLoad
        LoadingResAfterFirstLogin.RunLoading(function() loadingDone = loadingDone + 1 end)
        after = LoadingResAfterFirstLogin.s_isFirstLoad
    )");
    EXPECT_TRUE(Lua("return first")[0].AsBool());
    // Read straight after RunLoading returned, so the flag is cleared by the call itself and not
    // at the end of the loading.
    EXPECT_FALSE(Lua("return after")[0].AsBool());
    ASSERT_TRUE(frames.StepUntil([&] { return !Lua("return pendingCfgDone")[0].IsNil(); }, 200));
    // Everything before the config update is through, yet done waits for the callback.
    EXPECT_EQ(Lua("return loadingDone")[0].AsInt(), 0);
    Lua("pendingCfgDone()");
    frames.Step(3);
    EXPECT_EQ(Lua("return loadingDone")[0].AsInt(), 1);
}

TEST_F(LoadingScriptsTest, BackgroundResourcesAndSlotsFromTheScripts) {
    Lua(R"(bg = GameAdBg.CreateGameAdBg(nil, "Bg_loading_onuse"))");
    ASSERT_NE(GameAdBg::current(), nullptr);
    Lua(R"(logo = GameAdBg.CreateLogo(bg, { x = 1, y = 2, z = 0 }))");
    // The picture and the logo the background comes with, plus the one added from the script.
    EXPECT_EQ(GameAdBg::current()->childCount(), 3);
    // With no logo_pre object in the scene, TweenGameLogo has nothing to fade; the call only has
    // to be harmless from Lua.
    Lua("GameAdBg.Destroy() GameAdBg.TweenGameLogo()");
    EXPECT_EQ(GameAdBg::current(), nullptr);

    auto v = Lua(R"(
        local rm = ResourceManager.instance
        local row = rm:GetResourceItem(3001)
        local n = 0
        rm:WalkResourceItem(function(r) n = n + 1 end)
        return rm:id2uri(1191), row.name, n == rm:GetTotalCnt(), rm:IsLoad(3001)
    )");
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].AsString(), "UIPrefab/Common/MsgBox.prefab");
    EXPECT_EQ(v[1].AsString(), "common");
    EXPECT_TRUE(v[2].AsBool());
    // Having a row in the table does not mean that the resource is loaded.
    EXPECT_FALSE(v[3].AsBool());

    // A panel's slots, set from the scripts.
    GamePreloader* p = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    auto* slots = p->panel()->GetComponent<WidgetSlot>();
    LuaManager::instance().state().SetGlobal("slots", engine::Value(slots));
    // The second call names a slot the panel does not have; the name then turns up in the log.
    Lua(R"(slots:SetLabel("progressLbl", "Loading") missing = slots:SetLabel("none", "x"))");
    EXPECT_EQ(p->progressLabel()->text, "Loading");
    EXPECT_TRUE(log.Contains("none"));

    // Button callbacks from the scripts, on a press through the UI camera.
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        mgr().LoadAssetFromAssetBundle("Standalone/FirstResInitPanel.prefab"));
    ASSERT_TRUE(tmpl);
    engine::SceneObject* dlg = tmpl->Instantiate(gamePanel);
    LuaManager::instance().state().SetGlobal("dlg", engine::Value(dlg->GetComponent<WidgetSlot>()));
    Lua(R"(
        dlg:SetBtnPress("tipsBtn", function(o, p) pressedAt = p.x end)
        dlg:SetBtnClicked("tipsBtn", function(o) clicked = o ~= nil end)
        dlg.onDestroyCb = function() end
    )");
    EXPECT_TRUE(Lua("return dlg.onDestroyCb")[0].AsBool());
    // The callbacks were set by the slot name tipsBtn, but the press goes to the object at this
    // path, so the test also ties the two together.
    auto* btn = dlg->Find("TipsDlg/RetryBtn");
    engine::Vector2 at = btn->GetComponent<engine::UIWidget>()->screenRect().center();
    engine::Input::SetMousePosition({at.x, at.y, 0});
    engine::Input::PressMouseButton(0);
    frames.Step();
    engine::Input::ReleaseMouseButton(0);
    frames.Step();
    // The callback receives the press point in screen coordinates; the small tolerance covers the
    // conversion between float and Lua number.
    EXPECT_NEAR(Lua("return pressedAt")[0].AsNumber(), at.x, 1e-3);
    EXPECT_TRUE(Lua("return clicked")[0].AsBool());
}

}  // namespace
}  // namespace client::testing_res
