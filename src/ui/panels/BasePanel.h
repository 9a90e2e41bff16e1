#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"
#include "engine/script/ScriptValue.h"

namespace engine {
class UIPanel;
}

namespace client {

// The states of a panel (values as the scripts see them through `state`).
enum class PanelState : std::int32_t {
    Empty = 0,         // created or fully hidden: the hooks of showing have not run or were undone
    Initializing = 1,  // waiting for a resource batch (entered by no operation here)
    Initialized = 2,   // ready to show
    StartShow = 3,     // the show sequence is running
    OnShow = 4,        // shown
    Hide = 5,          // marked hidden by SetPanelActive(false); the object is untouched
    DieAway = 6,       // parked out of sight, deactivated 2 s later unless brought back
};

// The component on a panel's object: runs the panel's state machine and
// calls the hooks of its Lua module (module + ".OnShow", ".OnHide",
// ".Update", ".LateUpdate", ".RegistEvent", ".UnRegistEvent"; a hook the
// module lacks is skipped, one that raises is logged with the module and
// the hook and the sequence goes on). Derived panel classes override the
// virtual steps instead. Main thread only.
//
// On creation (the component added) it registers itself with PanelMgr
// under its current id, then hides fully: the object is deactivated and
// "ON_PANEL_HIDE" goes out with the id.
class BasePanel : public engine::Behaviour {
public:
    BasePanel() = default;
    ~BasePanel() override = default;

    virtual int panelId() const { return m_paneID; }
    // The first depth nextUnusedDepth hands out.
    virtual int depth() const { return -1; }

    int GetPanelID() const { return panelId(); }
    void SetPanelID(int id) { m_paneID = id; }
    // Binds the module's six hooks (looked up without logging a miss).
    void InitLuaModuleCb(const std::string& moduleName);

    void Show();
    bool IsOnShow() const { return m_state == PanelState::OnShow; }
    // Full: the hooks of hiding run (unless Empty), the object is deactivated,
    // state Empty. Otherwise DieAway. "ON_PANEL_HIDE" in either case.
    void Hide(bool full);
    // Destroys the panel's object (the registry forgets it then).
    void Destroy();
    virtual void SetPanelActive(bool active);
    // Only from OnShow: parks the object at z 10000 and deactivates it 2 s
    // later (scaled time) unless it is shown again.
    void DieAway();
    void ReBirth();

    // Sub-panels numbered by this panel.
    void AddPanel(engine::UIPanel* panel);
    void RemovePanel(engine::UIPanel* panel);
    // -1, 0, 1, ... for a plain panel (depth() first).
    int nextUnusedDepth();

    void batchStart() {}
    void batchError(const std::string&) {}
    // Only in Initializing: state Initialized, then Show (unless destroyed).
    void batchComplete();

    PanelState state() const { return m_state; }
    bool isDestroy() const { return m_isDestroy; }
    const std::string& moduleName() const { return m_modueleName; }
    const std::vector<engine::Ref<engine::UIPanel>>& subPanels() const { return m_list; }

    // The steps a derived panel may override; all empty here but
    // OnLoadFinish and OnShowContent.
    virtual void OnEventsCleared() {}
    virtual void OnLoadFinish();
    virtual void OnFirstShow() {}
    virtual void OnShowContent();
    virtual void OnInitContent() {}
    virtual void OnRefresh() {}
    virtual void OnBeforeShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide() {}
    virtual void OnHidden() {}
    virtual void OnDieAway() {}
    virtual void OnReBirth() {}
    virtual void RegistEvent() {}
    virtual void UnRegistEvent() {}

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    std::string m_modueleName;
    std::int32_t m_paneID = -1;
    PanelState m_state = PanelState::Empty;
    bool m_firstShow = true;
    std::vector<engine::Ref<engine::UIPanel>> m_list;
    std::int32_t m_curMaxDepth = INT_MIN;
    bool m_isDestroy = false;

    engine::ScriptValue luaOnShow;
    engine::ScriptValue luaOnHide;
    engine::ScriptValue luaUpdate;
    engine::ScriptValue luaLateUpdate;
    engine::ScriptValue luaRegistEvent;
    engine::ScriptValue luaUnRegistEvent;

private:
    void CallHook(const engine::ScriptValue& hook, const char* name, const engine::ValueList& args = {});
    engine::Routine DealySetActiveFlase();
    engine::RoutineHandle dieAwayRoutine_;
};

}  // namespace client
