/*
 * Opens the event dispatcher to Lua scripts. Each raw entry point reads the event name from the
 * Lua stack, then either wraps a script function as a handler or collects the remaining values as
 * event arguments, and passes them to a dispatcher. The static forms use the process-wide
 * dispatcher and start reading at stack index 1; the method forms find their dispatcher at index 1
 * and start at 2. Registering and unregistering both build their handler through LuaEventHandler,
 * so the two agree on its key.
 */
#include "foundation/events/EventDispatcherLua.h"

#include <cstdint>
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/events/EventDispatcher.h"

namespace client {

// An explicit nil counts towards lua_gettop, so it keeps its place among the arguments. When
// `first` lies above the top, the list is empty.
engine::ValueList LuaEventArgs(lua_State* L, int first) {
    engine::ValueList args;
    for (int i = first; i <= lua_gettop(L); ++i) args.push_back(engine::script_detail::ToValue(L, i));
    return args;
}

// Raises a Lua error when the value at fnIndex is not a function. The key holds the function's
// address as target and the address of self, written in decimal, as method: a self at 0x1000 gives
// "4096", no self gives "lua". One function registered with two different tables therefore makes
// two separate handlers.
MyEventHandler LuaEventHandler(lua_State* L, int fnIndex, int selfIndex) {
    luaL_checktype(L, fnIndex, LUA_TFUNCTION);
    engine::ScriptValue fn(L, fnIndex);
    engine::ScriptValue self = selfIndex ? engine::ScriptValue(L, selfIndex) : engine::ScriptValue();
    HandlerKey key{lua_topointer(L, fnIndex),
                   selfIndex ? std::to_string(reinterpret_cast<std::uintptr_t>(lua_topointer(L, selfIndex)))
                             : std::string("lua")};
    return MyEventHandler(key, [fn, self](const engine::ValueList& a) -> engine::Value {
        if (!fn.IsValid()) return {};  // the scripts have closed meanwhile
        engine::ValueList args;
        if (self) args.push_back(self.ToValue());
        // The event arguments follow self: with self t and arguments 5 and "a", the function
        // receives (t, 5, "a"), which suits functions declared with a colon.
        args.insert(args.end(), a.begin(), a.end());
        engine::ValueList r = fn.Call(args);
        // Only the first result of the script function is kept; a function that returns nothing
        // yields an empty Value.
        return r.empty() ? engine::Value() : r[0];
    });
}

namespace {

EventDispatcher& Self(lua_State* L) {
    return *engine::script_detail::Self<EventDispatcher>(L);
}

// The statics act on the process-wide dispatcher, with the event name first:
// EventDispatcher.Regist(name, fn [, self]). The instance form takes the
// dispatcher first: d:Regist(name, fn [, self]), for the dispatchers the
// scripts make with EventDispatcher.New() and for EventDispatcher.instance.
template <int First>
void RegistOn(EventDispatcher& d, lua_State* L) {
    std::string name = luaL_checkstring(L, First);
    // With First = 1 the function is at index 2 and self at 3; with First = 2 they are at 3 and 4.
    // Index 0 tells LuaEventHandler that no self was passed.
    d.Regist(name, LuaEventHandler(L, First + 1, lua_gettop(L) >= First + 2 ? First + 2 : 0));
}
template <int First>
void UnRegistOn(EventDispatcher& d, lua_State* L) {
    std::string name = luaL_checkstring(L, First);
    // The handler built here serves to carry the key, so the script must pass the same function
    // value and self as at registration; a separately created closure of the same code can have
    // another address.
    d.UnRegist(name, LuaEventHandler(L, First + 1, lua_gettop(L) >= First + 2 ? First + 2 : 0));
}

int Regist(lua_State* L) {
    RegistOn<1>(EventDispatcher::instance(), L);
    return 0;
}
int UnRegist(lua_State* L) {
    UnRegistOn<1>(EventDispatcher::instance(), L);
    return 0;
}
// EventDispatcher.DispatchEvent(name, ...)
int Dispatch(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    EventDispatcher::instance().DispatchEvent(name, LuaEventArgs(L, 2));
    return 0;
}
int DispatchOnce(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    EventDispatcher::instance().DispatchEventOnce(name, LuaEventArgs(L, 2));
    return 0;
}

int RegistMethod(lua_State* L) {
    RegistOn<2>(Self(L), L);
    return 0;
}
int UnRegistMethod(lua_State* L) {
    UnRegistOn<2>(Self(L), L);
    return 0;
}
int DispatchMethod(lua_State* L) {
    EventDispatcher& d = Self(L);
    std::string name = luaL_checkstring(L, 2);
    // Index 1 holds the dispatcher and 2 the name, so the event arguments start at 3, one further
    // than in the static form.
    d.DispatchEvent(name, LuaEventArgs(L, 3));
    return 0;
}
int DispatchOnceMethod(lua_State* L) {
    EventDispatcher& d = Self(L);
    std::string name = luaL_checkstring(L, 2);
    d.DispatchEventOnce(name, LuaEventArgs(L, 3));
    return 0;
}

}  // namespace

// The raw entries read the stack themselves because their number of arguments varies; ClearEvents
// and HasEvent have fixed parameters and leave the conversion to the binder.
void RegisterEventDispatcherLua(engine::LuaState& state) {
    engine::LuaClass<EventDispatcher>(state, "EventDispatcher")
        .Constructor<>()
        .StaticProperty("instance", [] { return &EventDispatcher::instance(); })
        .RawStatic("Regist", Regist)
        .RawStatic("UnRegist", UnRegist)
        .RawStatic("DispatchEvent", Dispatch)
        .RawStatic("DispatchEventOnce", DispatchOnce)
        .Static("ClearEvents", [](std::string name) { EventDispatcher::instance().ClearEvents(name); })
        .Static("HasEvent", [](std::string name) { return EventDispatcher::instance().HasEvent(name); })
        .RawMethod("Regist", RegistMethod)
        .RawMethod("UnRegist", UnRegistMethod)
        .RawMethod("DispatchEvent", DispatchMethod)
        .RawMethod("DispatchEventOnce", DispatchOnceMethod)
        .Method("ClearEvents", [](EventDispatcher& d, std::string name) { d.ClearEvents(name); })
        .Method("HasEvent", [](const EventDispatcher& d, std::string name) { return d.HasEvent(name); });
}

}  // namespace client
