/*
 * Puts event registration, dispatch and facade access on Base for Lua scripts. The three event
 * functions read the Lua stack themselves, because the self argument is optional and the
 * dispatched arguments vary in number. Each takes the component at index 1 and the event name at
 * index 2, and hands nothing back to the script.
 */
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/events/EventDispatcherLua.h"
#include "startup/core/AppFacade.h"
#include "startup/core/Base.h"

namespace client {

namespace {
using engine::script_detail::Self;

// Index 0 is no valid stack position, so it stands for no self. The lua_gettop test is needed
// because lua_isnil is false for an argument that was not passed at all.
int SelfIndexAt(lua_State* L, int index) {
    return lua_gettop(L) >= index && !lua_isnil(L, index) ? index : 0;
}

// base:RegisterEvent(name, fn [, self])
int RegisterEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    base->RegisterEvent(name, LuaEventHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

int UnregisterEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    // The handler is built anew from the arguments, so a script passes the same function and self
    // it registered with.
    base->UnregisterEvent(name, LuaEventHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

// base:DispatchEvent(name, ...)
int DispatchEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    base->DispatchEvent(name, LuaEventArgs(L, 3));
    return 0;
}
}  // namespace

void RegisterBaseLua(engine::LuaState& state) {
    engine::LuaClass<Base>(state, "LuaFramework.Base")
        .RawMethod("RegisterEvent", RegisterEvent)
        .RawMethod("UnregisterEvent", UnregisterEvent)
        .RawMethod("DispatchEvent", DispatchEvent)
        .Method("GetFacade", [](Base& b) { return &b.GetFacade(); });
}

}  // namespace client
