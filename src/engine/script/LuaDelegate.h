#pragma once

#include <functional>
#include <stdexcept>

#include "engine/script/LuaStack.h"
#include "engine/script/ScriptValue.h"

namespace engine {

// A native callback that calls a Lua function, for the callback fields of
// components the scripts set. Nil clears the callback. Once the function's
// Lua state has closed the callback does nothing, so a component that
// outlives the scripts never calls into a closed state. A Lua error in the
// function is raised to the caller as usual.
template <class... A>
std::function<void(A...)> LuaCallback(const ScriptValue& fn) {
    if (!fn) return nullptr;
    if (!fn.IsFunction()) throw std::runtime_error("a function or nil expected");
    auto call = script_detail::MakeDelegate<void, A...>(fn);
    return [fn, call](A... args) {
        if (fn.IsValid()) call(args...);
    };
}

// The callback types the scripts may name (`T.VoidDelegate(fn)`): the Lua
// function itself, which callback fields and arguments take directly.
inline int LuaCallbackType(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_settop(L, 1);
    return 1;
}

}  // namespace engine
