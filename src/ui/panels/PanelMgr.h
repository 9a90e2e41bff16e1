#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "ui/panels/BasePanel.h"

namespace client {

// Maps panel ids to live panels and makes a panel on its first show: an
// empty panel object under the game panel (GlobalObjs::s_gamePanel) with a
// BasePanel bound to a Lua module. A key may hold a destroyed panel until
// hideAllPanel or removePanel clears it. Main thread only.
class PanelMgr {
public:
    static PanelMgr& instance();

    // Replaces any entry of that id.
    void addPanel(std::int32_t id, BasePanel* panel);
    void removePanel(std::int32_t id);
    // Removes the entry only while it names that panel (a destroyed panel
    // must not drop the one that replaced it).
    void removePanel(std::int32_t id, const BasePanel* panel);
    // The live panel of that id, or none.
    BasePanel* getPanel(std::int32_t id) const;
    // Whether there is an entry (its panel may be gone).
    bool hasEntry(std::int32_t id) const { return m_panelMap.contains(id); }

    // The panel of that id, made (named by the module, bound to it) when
    // there is none or it was destroyed; then Show() and "ON_PANEL_SHOW"
    // with the id. An existing panel keeps the module it was bound to.
    // None, logged, without a game panel to put it under.
    BasePanel* ShowPanelForLua(std::int32_t id, const std::string& luaModule);
    // The registered panel of that id, or a new object (named after T)
    // under the game panel with a T, shown; no Lua module.
    template <class T>
    T* ShowPanel(std::int32_t id);

    // A copy of the hidden "PanelForClone" template named `name` under the
    // parent, its toolkit panel enabled at one above the nearest panel at or
    // above the parent (depthFromParent) or at the toolkit's next unused
    // depth, local position 0 and scale 1, the parent's layer. None without
    // a parent.
    static engine::SceneObject* CreateEmptyPanel(engine::SceneObject* parent, const std::string& name,
                                                 bool depthFromParent);

    BasePanel* hidePanel(std::int32_t id, bool full);
    void ActivePanel(std::int32_t id, bool active);
    // Every registered live panel in OnShow: its object (de)activated, states kept.
    void SetAllActivePanel(bool active);
    // Every registered live panel in OnShow: activated, then Hide(true).
    void HideAllShowingPanel();
    // Hides fully every panel whose object is active itself or that is in
    // DieAway, and drops the entries of destroyed panels. Logs, never throws.
    void hideAllPanel();
    // Empties the map; hides nothing.
    void clearAll() { m_panelMap.clear(); }

private:
    struct Entry {
        engine::Ref<BasePanel> panel;
        const BasePanel* raw = nullptr;  // identity, also once destroyed
    };
    static std::string TypeNameOf(const std::type_info& type);
    // The game panel, or none.
    static engine::SceneObject* GameRoot();
    std::map<std::int32_t, Entry> m_panelMap;
};

template <class T>
T* PanelMgr::ShowPanel(std::int32_t id) {
    static_assert(std::is_base_of_v<BasePanel, T>, "panels derive from BasePanel");
    if (auto* existing = dynamic_cast<T*>(getPanel(id))) {
        existing->Show();
        return existing;
    }
    engine::SceneObject* go = CreateEmptyPanel(GameRoot(), TypeNameOf(typeid(T)), false);
    if (!go) return nullptr;
    T* panel = go->AddComponent<T>();
    if (panel) panel->Show();
    return panel;
}

}  // namespace client
