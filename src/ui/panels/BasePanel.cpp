/*
 * Runs a UI panel through its life as a state machine, calling C++ virtuals and the matching Lua
 * hooks at each step. A first Show goes from Empty through Initialized and StartShow to OnShow,
 * with OnLoadFinish calling Show again on the way. Hide(true) unregisters events and returns to
 * Empty, so the next Show repeats that path. Hide(false) only parks the panel by DieAway, and Show
 * then brings it back by ReBirth with its events still registered. It also hands out depths for
 * the panels nested in it.
 */
#include "ui/panels/BasePanel.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "foundation/Error.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "startup/lua/LuaManager.h"
#include "ui/panels/PanelMgr.h"

namespace client {

namespace {

void Dispatch(std::string_view name, const engine::ValueList& args) {
    EventDispatcher::instance().DispatchEvent(std::string(name), args);
}

// Looks up "module.hook"; without a LuaManager the result is an empty value, which CallHook skips.
engine::ScriptValue Hook(const std::string& module, const char* hook) {
    LuaManager* lua = LuaManager::Current();
    if (!lua) return {};
    return lua->GetFunction(module + "." + hook, false);
}

}  // namespace

void BasePanel::Awake() {
    PanelMgr::instance().addPanel(panelId(), this);
    // The state must be Empty before this Hide: the object is then deactivated and ON_PANEL_HIDE
    // sent, but the hide hooks and event removal are skipped, as nothing has been shown.
    m_state = PanelState::Empty;
    Hide(true);
    m_curMaxDepth = INT_MIN;
    m_firstShow = true;
    m_list.clear();
}

void BasePanel::InitLuaModuleCb(const std::string& moduleName) {
    // The functions are looked up once and kept, so a module that replaces one later needs this
    // call again.
    m_modueleName = moduleName;
    luaOnShow = Hook(moduleName, "OnShow");
    luaOnHide = Hook(moduleName, "OnHide");
    luaUpdate = Hook(moduleName, "Update");
    luaLateUpdate = Hook(moduleName, "LateUpdate");
    luaRegistEvent = Hook(moduleName, "RegistEvent");
    luaUnRegistEvent = Hook(moduleName, "UnRegistEvent");
}

void BasePanel::CallHook(const engine::ScriptValue& hook, const char* name, const engine::ValueList& args) {
    if (!hook.IsValid()) return;
    // A failing script hook is logged here, so the rest of Show or Hide still runs.
    try {
        hook.Call(args);
    } catch (const std::exception& e) {
        GameLogger::LogError("BasePanel: " + m_modueleName + "." + name + " failed: " + e.what());
    }
}

void BasePanel::Show() {
    engine::SceneObject* go = sceneObject();
    if (go) go->SetActive(true);
    if (m_state == PanelState::Empty) m_state = PanelState::Initialized;
    switch (m_state) {
        case PanelState::Initialized:
            OnLoadFinish();
            break;
        case PanelState::StartShow: {
            // The state changes before the callbacks, so a Show called from one of them finds
            // OnShow and does not start the sequence again.
            m_state = PanelState::OnShow;
            if (m_firstShow) {
                m_firstShow = false;
                OnFirstShow();
            }
            OnBeforeShow();
            if (go) go->transform().SetLocalPosition(engine::Vector3::zero);
            // Events are registered before the content is built. Hide(true) undoes this in
            // reverse, C++ first and then Lua.
            CallHook(luaRegistEvent, "RegistEvent");
            RegistEvent();
            OnShowContent();
            CallHook(luaOnShow, "OnShow", {engine::Value(go)});
            Dispatch(GameEventNames::ON_BASE_PANEL_SHOW, {true, panelId()});
            break;
        }
        // Coming back from Hide only refreshes; events are not registered again and
        // ON_BASE_PANEL_SHOW is not sent.
        case PanelState::Hide:
            m_state = PanelState::OnShow;
            SetPanelActive(true);
            OnRefresh();
            break;
        case PanelState::DieAway:
            ReBirth();
            break;
        case PanelState::Empty:
        case PanelState::Initializing:
        case PanelState::OnShow:
            break;
    }
}

void BasePanel::OnLoadFinish() {
    if (m_state != PanelState::Initialized)
        throw Error("OnLoadFinish PanelState must be PanelState.Initialized");
    m_state = PanelState::StartShow;
    Show();
}

void BasePanel::OnShowContent() {
    OnInitContent();
    OnRefresh();
}

void BasePanel::Hide(bool full) {
    if (full) {
        if (m_state != PanelState::Empty) {
            OnBeforeHide();
            CallHook(luaOnHide, "OnHide");
            UnRegistEvent();
            CallHook(luaUnRegistEvent, "UnRegistEvent");
            OnEventsCleared();
            OnAfterHide();
            Dispatch(GameEventNames::ON_BASE_PANEL_SHOW, {false, panelId()});
        }
        if (engine::SceneObject* go = sceneObject(); go && go->IsAlive()) go->SetActive(false);
        m_state = PanelState::Empty;
        OnHidden();
    } else {
        DieAway();
    }
    // Sent for both kinds of hide, even when DieAway returned early because the panel was not in
    // OnShow.
    Dispatch(GameEventNames::ON_PANEL_HIDE, {panelId()});
}

void BasePanel::Destroy() {
    // Set before the destroy request, so that a batchComplete arriving later does not show the
    // panel.
    m_isDestroy = true;
    if (engine::SceneObject* go = sceneObject()) engine::Destroy(go);
}

void BasePanel::SetPanelActive(bool active) {
    m_state = active ? PanelState::OnShow : PanelState::Hide;
}

void BasePanel::DieAway() {
    if (m_state != PanelState::OnShow) return;
    engine::SceneObject* go = sceneObject();
    // Moved far along z at once, while the object itself stays active until the routine ends.
    if (go) go->transform().SetLocalPosition(engine::Vector3(0, 0, 10000));
    m_state = PanelState::DieAway;
    if (dieAwayRoutine_) StopRoutine(dieAwayRoutine_);
    dieAwayRoutine_ = {};
    if (go && go->activeInHierarchy()) dieAwayRoutine_ = StartRoutine(DealySetActiveFlase());
    OnDieAway();
}

engine::Routine BasePanel::DealySetActiveFlase() {
    co_await engine::WaitForSeconds(2.0f);
    // The panel may have been shown again or fully hidden during the wait, so the state is checked
    // before deactivating.
    if (m_state == PanelState::DieAway)
        if (engine::SceneObject* go = sceneObject()) go->SetActive(false);
}

void BasePanel::ReBirth() {
    if (dieAwayRoutine_) StopRoutine(dieAwayRoutine_);
    dieAwayRoutine_ = {};
    if (engine::SceneObject* go = sceneObject()) {
        go->SetActive(true);
        go->transform().SetLocalPosition(engine::Vector3::zero);
    }
    m_state = PanelState::OnShow;
    OnReBirth();
    OnRefresh();
}

void BasePanel::AddPanel(engine::UIPanel* panel) {
    if (panel) m_list.emplace_back(panel);
}

int BasePanel::nextUnusedDepth() {
    // INT_MIN means no depth has been handed out yet. With depth() at 10, successive calls return
    // 10, 11, 12.
    if (m_curMaxDepth == INT_MIN) {
        m_curMaxDepth = depth();
        return m_curMaxDepth;
    }
    return ++m_curMaxDepth;
}

void BasePanel::RemovePanel(engine::UIPanel* panel) {
    if (!panel) return;
    auto it = std::find_if(m_list.begin(), m_list.end(), [panel](const auto& r) { return r.Get() == panel; });
    if (it == m_list.end()) return;
    // The loop starts at the removed panel itself, so the last entry always drops by one. With
    // depths 10, 11, 12, removing the middle one leaves 10 and 11, m_curMaxDepth becomes 11 and
    // the next depth is 12. This relies on m_list being in depth order.
    for (auto at = it; at != m_list.end(); ++at)
        if (engine::UIPanel* p = at->Get()) p->depth -= 1;
    if (engine::UIPanel* last = m_list.back().Get()) m_curMaxDepth = last->depth;
    m_list.erase(it);
}

void BasePanel::batchComplete() {
    if (m_state != PanelState::Initializing) return;
    m_state = PanelState::Initialized;
    if (m_isDestroy) {
        GameLogger::LogWarning("panel maybe destroyed, name, " +
                               (sceneObject() ? sceneObject()->name() : std::string()));
        return;
    }
    Show();
}

void BasePanel::Update() {
    CallHook(luaUpdate, "Update");
}

void BasePanel::LateUpdate() {
    CallHook(luaLateUpdate, "LateUpdate");
}

void BasePanel::OnDestroy() {
    // Only its own entry: the id may already name a newer panel.
    PanelMgr::instance().removePanel(panelId(), this);
}

}  // namespace client
