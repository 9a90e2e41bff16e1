/*
 * Keeps one panel per id and shows or hides it. The map holds Refs, so a panel destroyed elsewhere
 * leaves an entry that reads as null; showing that id builds a new panel, and hiding all panels
 * removes the entry.
 */
#include "ui/PanelMgr.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

PanelMgr& PanelMgr::instance() {
    static PanelMgr s;
    return s;
}

engine::SceneObject* PanelMgr::ShowPanelForLua(int panelId, const std::string& luaModule) {
    engine::SceneObject* panel = nullptr;
    if (auto it = panels_.find(panelId); it != panels_.end()) panel = it->second.Get();
    if (!panel) {
        panel = engine::SceneObject::Create(luaModule, GlobalObjs::s_gamePanel.Get());
        panels_[panelId] = engine::Ref<engine::SceneObject>(panel);
    }
    panel->SetActive(true);
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_PANEL_SHOW), {panelId});
    return panel;
}

void PanelMgr::hideAllPanel() {
    for (auto it = panels_.begin(); it != panels_.end();) {
        engine::SceneObject* panel = it->second.Get();
        if (!panel) {
            // erase returns the next entry, so the loop must not advance again here.
            it = panels_.erase(it);
            continue;
        }
        // Caught per panel, so one that throws while being hidden does not keep the others
        // visible.
        try {
            if (panel->activeSelf()) panel->SetActive(false);
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("PanelMgr.hideAllPanel error: ") + e.what());
        }
        ++it;
    }
}

}  // namespace client
