/*
 * Binds PanelState, BasePanel and PanelMgr to Lua. Most entries forward straight to the C++
 * methods; Regist, UnRegist and DispatchEvent instead read the Lua stack themselves, because they
 * take optional or variable arguments. Those three go to the shared EventDispatcher and pass on
 * only the name and the handler or arguments, so the panel they are called on has no part in the
 * event.
 */
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIPanel.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventDispatcherLua.h"
#include "ui/panels/PanelMgr.h"

namespace client {

namespace {
using engine::script_detail::Self;

// Returns the index of an optional self argument, or 0 when it is absent or nil. For index 4,
// panel:Regist(name, fn) leaves three values on the stack and gives 0, while a fourth, non-nil
// value gives 4.
int SelfIndexAt(lua_State* L, int index) {
    return lua_gettop(L) >= index && !lua_isnil(L, index) ? index : 0;
}

// panel:Regist(name, fn [, self]), as EventDispatcher.Regist.
int Regist(lua_State* L) {
    Self<BasePanel>(L);
    // The stack holds the panel at 1, the name at 2, the function at 3 and the optional self at 4.
    // luaL_checkstring raises a Lua error if the name is neither a string nor a number.
    std::string name = luaL_checkstring(L, 2);
    EventDispatcher::instance().Regist(name, LuaEventHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

int UnRegist(lua_State* L) {
    Self<BasePanel>(L);
    std::string name = luaL_checkstring(L, 2);
    // Builds its handler from the same stack positions as Regist, so a script should pass the same
    // name, function and self it registered with.
    EventDispatcher::instance().UnRegist(name, LuaEventHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

// panel:DispatchEvent(name, ...)
int DispatchEvent(lua_State* L) {
    Self<BasePanel>(L);
    std::string name = luaL_checkstring(L, 2);
    // All values from index 3 on become the event's arguments, after the panel and the name.
    EventDispatcher::instance().DispatchEvent(name, LuaEventArgs(L, 3));
    return 0;
}
}  // namespace

// The scripts open, hide and number their screens through these two.
void RegisterPanelMgrLua(engine::LuaState& state) {
    using S = PanelState;
    engine::LuaEnum<S>(state, "PanelState")
        .Value("Empty", S::Empty)
        .Value("Initializing", S::Initializing)
        .Value("Initialized", S::Initialized)
        .Value("StartShow", S::StartShow)
        .Value("OnShow", S::OnShow)
        .Value("Hide", S::Hide)
        .Value("DieAway", S::DieAway);

    // The state property crosses as an integer. It, isDestroy and nextUnusedDepth are methods in
    // C++ but are read without a call in Lua.
    engine::LuaClass<BasePanel>(state, "BasePanel")
        .Method("GetPanelID", &BasePanel::GetPanelID)
        .Method("SetPanelID", &BasePanel::SetPanelID)
        .Method("InitLuaModuleCb", &BasePanel::InitLuaModuleCb)
        .Method("Show", &BasePanel::Show)
        .Method("IsOnShow", &BasePanel::IsOnShow)
        .Method("Hide", &BasePanel::Hide)
        .Method("Destroy", &BasePanel::Destroy)
        .Method("AddPanel", &BasePanel::AddPanel)
        .Method("RemovePanel", &BasePanel::RemovePanel)
        .Method("SetPanelActive", &BasePanel::SetPanelActive)
        .Method("DieAway", &BasePanel::DieAway)
        .Method("ReBirth", &BasePanel::ReBirth)
        .Method("batchStart", &BasePanel::batchStart)
        .Method("batchError", &BasePanel::batchError)
        .Method("batchComplete", &BasePanel::batchComplete)
        .RawMethod("Regist", Regist)
        .RawMethod("UnRegist", UnRegist)
        .RawMethod("DispatchEvent", DispatchEvent)
        .Property("nextUnusedDepth", [](BasePanel& p) { return p.nextUnusedDepth(); })
        .Property("state", [](const BasePanel& p) { return static_cast<int>(p.state()); })
        .Property("isDestroy", [](const BasePanel& p) { return p.isDestroy(); });

    // The manager is reached through PanelMgr.instance, while CreateEmptyPanel is bound as a
    // static and needs no instance. The lambda for removePanel picks the overload that takes only
    // an id, so from Lua the entry goes whichever panel it holds.
    engine::LuaClass<PanelMgr>(state, "PanelMgr")
        .StaticProperty("instance", [] { return &PanelMgr::instance(); })
        .Method("addPanel", &PanelMgr::addPanel)
        .Method("removePanel", [](PanelMgr& m, int id) { m.removePanel(id); })
        .Method("getPanel", &PanelMgr::getPanel)
        .Method("ShowPanelForLua", &PanelMgr::ShowPanelForLua)
        .Static("CreateEmptyPanel", &PanelMgr::CreateEmptyPanel)
        .Method("hidePanel", &PanelMgr::hidePanel)
        .Method("ActivePanel", &PanelMgr::ActivePanel)
        .Method("SetAllActivePanel", &PanelMgr::SetAllActivePanel)
        .Method("HideAllShowingPanel", &PanelMgr::HideAllShowingPanel)
        .Method("hideAllPanel", &PanelMgr::hideAllPanel)
        .Method("clearAll", &PanelMgr::clearAll);
}

}  // namespace client
