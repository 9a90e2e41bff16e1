#pragma once

// How a three-component vector crosses to and from the scripts: a table with
// x, y and z (or 1, 2, 3; a missing one is 0), or a native vector box;
// results go back as such tables. Included by the *Lua.cpp files that take
// positions, scales or angles.

#include <lua.hpp>

#include "engine/math/Vector3.h"
#include "engine/script/LuaStack.h"

namespace client {

struct LuaVector3 {
    engine::Vector3 v;
};

}  // namespace client

namespace engine::script_detail {

template <>
struct Stack<client::LuaVector3, void> {
    static bool Is(lua_State* L, int i) {
        return lua_type(L, i) == LUA_TTABLE || CastBox(L, i, typeid(Vector3)) != nullptr;
    }
    static client::LuaVector3 Get(lua_State* L, int i) {
        if (void* p = CastBox(L, i, typeid(Vector3))) return {*static_cast<Vector3*>(p)};
        if (lua_type(L, i) != LUA_TTABLE) ThrowArg(L, i, "vector (a table with x, y and z)");
        int abs = i > 0 ? i : lua_gettop(L) + i + 1;
        float c[3] = {0, 0, 0};
        const char* names[3] = {"x", "y", "z"};
        for (int k = 0; k < 3; ++k) {
            lua_getfield(L, abs, names[k]);
            if (lua_isnil(L, -1)) {
                lua_pop(L, 1);
                lua_rawgeti(L, abs, k + 1);
            }
            if (lua_type(L, -1) == LUA_TNUMBER) {
                c[k] = static_cast<float>(lua_tonumber(L, -1));
            } else if (!lua_isnil(L, -1)) {
                lua_pop(L, 1);
                ThrowArg(L, i, "vector with numeric x, y and z");
            }
            lua_pop(L, 1);
        }
        return {Vector3(c[0], c[1], c[2])};
    }
    static int Push(lua_State* L, const client::LuaVector3& p) {
        lua_createtable(L, 0, 3);
        lua_pushnumber(L, p.v.x);
        lua_setfield(L, -2, "x");
        lua_pushnumber(L, p.v.y);
        lua_setfield(L, -2, "y");
        lua_pushnumber(L, p.v.z);
        lua_setfield(L, -2, "z");
        return 1;
    }
};

}  // namespace engine::script_detail
