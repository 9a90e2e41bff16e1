#pragma once

#include <map>
#include <string>

#include "engine/core/SceneObject.h"

namespace client {

// Maps panel ids to live panels. Main thread only.
class PanelMgr {
public:
    static PanelMgr& instance();

    // The panel of that id; creates an empty one named by the module under
    // the game panel root when there is none, shows it and dispatches
    // "ON_PANEL_SHOW" with the id.
    engine::SceneObject* ShowPanelForLua(int panelId, const std::string& luaModule);
    // Hides every registered panel and drops the entries whose panel is gone.
    void hideAllPanel();

private:
    std::map<int, engine::Ref<engine::SceneObject>> panels_;
};

}  // namespace client
