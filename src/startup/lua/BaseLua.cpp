/*
 * Lets scripts register, unregister and dispatch events on a Base object. Lua functions are
 * wrapped as MyEventHandler objects whose key identifies them, and dispatched values are converted
 * to engine values on the way in.
 */
#include <cstdint>
#include <string>

#include "engine/script/LuaState.h"
#include "startup/lua/AppFacade.h"
#include "startup/lua/Base.h"
#include "startup/lua/LuaBindings.h"

namespace client {

namespace {
using engine::script_detail::Self;
using engine::script_detail::ToValue;

// A Lua handler is known by its function and optional self table, with the
// same key as EventDispatcher.Regist gives it, so either side unregisters
// what the other registered.
MyEventHandler LuaHandler(lua_State* L, int fnIndex, int selfIndex) {
    luaL_checktype(L, fnIndex, LUA_TFUNCTION);
    engine::ScriptValue fn(L, fnIndex);
    engine::ScriptValue self = selfIndex ? engine::ScriptValue(L, selfIndex) : engine::ScriptValue();
    // The key rests on object identity: the same function with two different self tables makes two
    // handlers, and without a self the second part is the fixed text "lua".
    HandlerKey key{lua_topointer(L, fnIndex),
                   selfIndex ? std::to_string(reinterpret_cast<std::uintptr_t>(lua_topointer(L, selfIndex)))
                             : std::string("lua")};
    return MyEventHandler(key, [fn, self](const engine::ValueList& a) -> engine::Value {
        if (!fn.IsValid()) return {};  // the scripts have closed meanwhile
        engine::ValueList args;
        // Self goes first, so a function declared with a colon receives it as its self and the
        // event's values after it.
        if (self) args.push_back(self.ToValue());
        args.insert(args.end(), a.begin(), a.end());
        engine::ValueList r = fn.Call(args);
        // Only the first Lua result is handed back; the others are dropped.
        return r.empty() ? engine::Value() : r[0];
    });
}

// Gives 0 for a missing or nil argument. Lua never uses 0 as a stack index, so it can stand for
// "no self".
int SelfIndexAt(lua_State* L, int index) {
    return lua_gettop(L) >= index && !lua_isnil(L, index) ? index : 0;
}

// base:RegisterEvent(name, fn [, self])
int RegisterEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    base->RegisterEvent(name, LuaHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

int UnregisterEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    // A new handler is built just for its key, so scripts must pass the same function and self
    // they registered with.
    base->UnregisterEvent(name, LuaHandler(L, 3, SelfIndexAt(L, 4)));
    return 0;
}

// base:DispatchEvent(name, ...)
int DispatchEvent(lua_State* L) {
    Base* base = Self<Base>(L);
    std::string name = luaL_checkstring(L, 2);
    engine::ValueList args;
    // Positions 1 and 2 hold the object and the event name.
    for (int i = 3; i <= lua_gettop(L); ++i) args.push_back(ToValue(L, i));
    base->DispatchEvent(name, args);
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
