/*
 * Builds a small UI scene and a scripted panel module, so that panel tests can compare one ordered
 * list of what happened. SetUp makes the scene, gives Lua the functions that write to the list,
 * and puts listeners on the panel events. Lua hooks and C++ listeners append to the same vector,
 * so a test can check their order relative to each other. Tests drain it with Take between
 * operations. TearDown clears the listeners and the shared globals before the base fixture goes
 * down.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/util/GlobalObjs.h"
#include "support/LuaTestFixture.h"
#include "support/PackedContent.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "ui/panels/PanelMgr.h"
#include "ui/panels/UIDepthMgr.h"

namespace client::paneltest {

// A UI root with its game panel, a real Lua state with a test module whose
// hooks record themselves, and the panel events recorded in the same list:
// "ON_PANEL_HIDE(-1)", "RegistEvent", "OnShow(TestPanel)", ...
class PanelTest : public luatest::LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        PanelMgr::instance().clearAll();
        auto* root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        root->SetLayer(5);
        gamePanel = engine::SceneObject::Create("GamePanel", root);
        gamePanel->SetLayer(5);
        gamePanel->AddComponent<engine::UIPanel>();
        GlobalObjs::s_gamePanel = gamePanel;
        // The lambda captures this fixture, so record must not be called from Lua once the fixture
        // is gone.
        lua().Function("record", [this](std::string what) { recorded.push_back(what); });
        lua().Function("nameOf", [](engine::SceneObject* o) { return o ? o->name() : std::string("nil"); });
        lua().SetGlobal("gamePanel", engine::Value(gamePanel));
        // Each turn of the loop has its own hook variable, so each closure records its own name.
        // OnShow is written out separately because it also records the object it receives.
        lua().DoString(R"lua(
            TestPanel = {}
            for _, hook in ipairs({ "RegistEvent", "UnRegistEvent", "OnHide" }) do
                TestPanel[hook] = function() record(hook) end
            end
            function TestPanel.OnShow(go) record("OnShow(" .. nameOf(go) .. ")") end
        )lua");
        Listen(GameEventNames::ON_PANEL_HIDE);
        Listen(GameEventNames::ON_PANEL_SHOW);
        Listen(GameEventNames::ON_BASE_PANEL_SHOW);
    }
    void TearDown() override {
        // The handlers capture this fixture, so they have to be gone before it is.
        for (auto& name : listened_) EventDispatcher::instance().ClearEvents(name);
        PanelMgr::instance().clearAll();
        GlobalObjs::s_gamePanel = nullptr;
        UIDepthMgr::ResetForTests();
        LuaTest::TearDown();
    }

    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }

    // Records "NAME(arg,arg)" for every dispatch of the event.
    void Listen(std::string_view event) {
        std::string name(event);
        listened_.push_back(name);
        EventDispatcher::instance().Regist(
            name, MyEventHandler::Lambda(this, name, [this, name](const engine::ValueList& args) {
                // Booleans become words and other values are cut to an int: the arguments true and
                // 5 give "ON_BASE_PANEL_SHOW(true,5)", and no arguments give "NAME()".
                std::string text = name + "(";
                for (size_t i = 0; i < args.size(); ++i) {
                    if (i) text += ",";
                    text += args[i].kind() == engine::Value::Kind::Bool
                                ? (args[i].AsBool() ? "true" : "false")
                                : std::to_string(static_cast<int>(args[i].AsNumber()));
                }
                recorded.push_back(text + ")");
            }));
    }

    std::vector<std::string> Take() {
        auto out = std::move(recorded);
        // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly
        // before recording goes on.
        recorded.clear();
        return out;
    }

    engine::SceneObject* gamePanel = nullptr;
    std::vector<std::string> recorded;

private:
    std::vector<std::string> listened_;
};

// Packs the sample's wait-loading overlay (template 12) with its resource table.
inline void PackWaitLoadingOverlay(testsupport::PackedContent& content) {
    const auto sample = testsupport::SourceDir() / "resources/sample";
    content.File("res/uiprefab/Common/WaitLoadingPanel.prefab",
                 testsupport::ReadText(sample / "res/uiprefab/Common/WaitLoadingPanel.prefab"));
    content.Table("resources", testsupport::ReadText(sample / "config/essentialconfig/resources.xml"));
    content.Pack();
}

}  // namespace client::paneltest
