/*
 * Keeps the map from ids to panels and builds panel objects by copying one hidden template.
 * ShowPanelForLua looks an id up and, on a miss, creates the object, adds a BasePanel, registers
 * it and binds the Lua module; in both cases it then shows the panel and dispatches the event.
 * Each entry holds a Ref, which reads as null once the panel is destroyed, and a raw pointer used
 * only for comparison. The bulk methods walk copies, since hiding a panel can change the map.
 */
#include "ui/panels/PanelMgr.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "engine/ui/UIPanel.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {

// Shared by all calls. Once the template is destroyed this reads as null, and PanelTemplate builds
// a new one.
engine::Ref<engine::SceneObject> g_template;

// The hidden template every new panel is copied from: under the game panel,
// scaled to nothing, its toolkit panel disabled.
engine::SceneObject* PanelTemplate(engine::SceneObject* gamePanel) {
    if (engine::SceneObject* t = g_template.Get()) return t;
    engine::SceneObject* t = engine::SceneObject::Create("PanelForClone", gamePanel);
    t->transform().SetLocalScale(engine::Vector3::zero);
    t->AddComponent<engine::UIPanel>()->SetEnabled(false);
    g_template = t;
    return t;
}

}  // namespace

PanelMgr& PanelMgr::instance() {
    static PanelMgr s;
    return s;
}

engine::SceneObject* PanelMgr::GameRoot() {
    return GlobalObjs::s_gamePanel.Get();
}

std::string PanelMgr::TypeNameOf(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the owner frees it with std::free. A nonzero
    // status falls back to the mangled name.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void PanelMgr::addPanel(std::int32_t id, BasePanel* panel) {
    m_panelMap[id] = Entry{engine::Ref<BasePanel>(panel), panel};
}

void PanelMgr::removePanel(std::int32_t id) {
    m_panelMap.erase(id);
}

void PanelMgr::removePanel(std::int32_t id, const BasePanel* panel) {
    auto it = m_panelMap.find(id);
    // Compares the raw pointer because the Ref of a destroyed panel no longer yields one. If panel
    // A at id 7 was replaced by B, removing 7 with A leaves B in place.
    if (it != m_panelMap.end() && it->second.raw == panel) m_panelMap.erase(it);
}

BasePanel* PanelMgr::getPanel(std::int32_t id) const {
    auto it = m_panelMap.find(id);
    return it == m_panelMap.end() ? nullptr : it->second.panel.Get();
}

BasePanel* PanelMgr::ShowPanelForLua(std::int32_t id, const std::string& luaModule) {
    BasePanel* panel = getPanel(id);
    // A destroyed panel also lands here; addPanel then overwrites its stale entry.
    if (!panel) {
        engine::SceneObject* go = CreateEmptyPanel(GameRoot(), luaModule, false);
        if (!go) {
            GameLogger::LogError("PanelMgr ShowPanelForLua: no game panel to put panel " +
                                 std::to_string(id) + " (" + luaModule + ") under");
            return nullptr;
        }
        panel = go->AddComponent<BasePanel>();
        // Registered and numbered before the module is bound, so getPanel already finds the panel
        // while InitLuaModuleCb runs.
        addPanel(id, panel);
        panel->SetPanelID(id);
        panel->InitLuaModuleCb(luaModule);
    }
    panel->Show();
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_PANEL_SHOW), {id});
    return panel;
}

engine::SceneObject* PanelMgr::CreateEmptyPanel(engine::SceneObject* parent, const std::string& name,
                                                bool depthFromParent) {
    if (!parent) return nullptr;
    // The depth is settled before the copy is made, so the copy's own panel cannot affect it. With
    // depthFromParent and a nearest panel at depth 4, the copy gets 5.
    int depth = 0;
    if (depthFromParent) {
        auto* above = parent->GetComponentInParent<engine::UIPanel>();
        depth = above ? above->depth + 1 : engine::UIPanel::nextUnusedDepth();
    } else {
        depth = engine::UIPanel::nextUnusedDepth();
    }
    engine::SceneObject* copy =
        engine::Instantiate(PanelTemplate(GameRoot() ? GameRoot() : parent), parent, false);
    copy->SetName(name);
    // Undoes what hides the template: its zero scale here and its disabled UIPanel below.
    copy->transform().SetLocalScale(engine::Vector3::one);
    if (auto* panel = copy->GetComponent<engine::UIPanel>()) {
        panel->SetEnabled(true);
        panel->depth = depth;
    }
    copy->transform().SetLocalPosition(engine::Vector3::zero);
    copy->SetLayer(parent->layer());
    return copy;
}

BasePanel* PanelMgr::hidePanel(std::int32_t id, bool full) {
    BasePanel* panel = getPanel(id);
    // The entry is not removed here, and the panel is returned even though it was just told to
    // hide.
    if (panel) panel->Hide(full);
    return panel;
}

void PanelMgr::ActivePanel(std::int32_t id, bool active) {
    if (BasePanel* panel = getPanel(id)) panel->SetPanelActive(active);
}

namespace {
// The live panels of the map, as handles: a hook may change the map.
std::vector<engine::Ref<BasePanel>> LivePanels(const auto& map) {
    std::vector<engine::Ref<BasePanel>> out;
    for (const auto& [id, entry] : map)
        if (entry.panel) out.push_back(entry.panel);
    return out;
}
}  // namespace

void PanelMgr::SetAllActivePanel(bool active) {
    for (auto& r : LivePanels(m_panelMap))
        if (BasePanel* p = r.Get(); p && p->state() == PanelState::OnShow && p->sceneObject())
            p->sceneObject()->SetActive(active);
}

void PanelMgr::HideAllShowingPanel() {
    for (auto& r : LivePanels(m_panelMap)) {
        // Fetched again on each pass, since hiding an earlier panel may have destroyed this one or
        // changed its state.
        BasePanel* p = r.Get();
        if (!p || p->state() != PanelState::OnShow) continue;
        // SetAllActivePanel(false) leaves panels in OnShow with an inactive object, so the object
        // is activated before Hide runs on it.
        if (p->sceneObject()) p->sceneObject()->SetActive(true);
        p->Hide(true);
    }
}

void PanelMgr::hideAllPanel() {
    try {
        // Hide may erase entries and so invalidate a map iterator. The ids are therefore copied
        // first and each is looked up again; one that has gone meanwhile is skipped.
        std::vector<std::int32_t> keys;
        for (const auto& [id, entry] : m_panelMap) keys.push_back(id);
        for (std::int32_t id : keys) {
            auto it = m_panelMap.find(id);
            if (it == m_panelMap.end()) continue;
            BasePanel* p = it->second.panel.Get();
            if (!p) {
                m_panelMap.erase(it);
                continue;
            }
            engine::SceneObject* go = p->sceneObject();
            if ((go && go->activeSelf()) || p->state() == PanelState::DieAway) p->Hide(true);
        }
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("PanelMgr hideAllPanel error: ") + e.what());
    }
}

}  // namespace client
