#include "foundation/events/EventDispatcherLua.h"

#include <cstdint>
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/events/EventDispatcher.h"

namespace client {

engine::ValueList LuaEventArgs(lua_State* L, int first) {
    engine::ValueList args;
    for (int i = first; i <= lua_gettop(L); ++i) args.push_back(engine::script_detail::ToValue(L, i));
    return args;
}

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
        args.insert(args.end(), a.begin(), a.end());
        engine::ValueList r = fn.Call(args);
        return r.empty() ? engine::Value() : r[0];
    });
}

namespace {

// EventDispatcher.Regist(name, fn [, self])
int Regist(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    EventDispatcher::instance().Regist(name, LuaEventHandler(L, 2, lua_gettop(L) >= 3 ? 3 : 0));
    return 0;
}

int UnRegist(lua_State* L) {
    std::string name = luaL_checkstring(L, 1);
    EventDispatcher::instance().UnRegist(name, LuaEventHandler(L, 2, lua_gettop(L) >= 3 ? 3 : 0));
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
}  // namespace

void RegisterEventDispatcherLua(engine::LuaState& state) {
    engine::LuaClass<EventDispatcher>(state, "EventDispatcher")
        .RawStatic("Regist", Regist)
        .RawStatic("UnRegist", UnRegist)
        .RawStatic("DispatchEvent", Dispatch)
        .RawStatic("DispatchEventOnce", DispatchOnce)
        .Static("ClearEvents", [](std::string name) { EventDispatcher::instance().ClearEvents(name); })
        .Static("HasEvent", [](std::string name) { return EventDispatcher::instance().HasEvent(name); });
}

}  // namespace client
