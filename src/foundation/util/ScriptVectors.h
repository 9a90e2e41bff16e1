#pragma once

// Positions and colours as the scripts hold them: tables with named fields
// (x, y, z; r, g, b, a) or an array of the same numbers, or a native box.
// Results go back as such tables. For the registration files of the Lua
// bindings only (it brings the binder's stack conversions).

#include <lua.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/script/LuaStack.h"

namespace client {

struct ScriptVec3 {
    engine::Vector3 v;
};
struct ScriptVec2 {
    engine::Vector2 v;
};
struct ScriptColor {
    engine::Color c;
};

namespace script_vectors_detail {

// Reads up to n numbers of the table at i by name (or, when a name is
// absent, by position); absent ones keep their value in out.
inline void ReadFields(lua_State* L, int i, const char* const* names, float* out, int n, const char* what) {
    int abs = i > 0 ? i : lua_gettop(L) + i + 1;
    for (int k = 0; k < n; ++k) {
        lua_getfield(L, abs, names[k]);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_rawgeti(L, abs, k + 1);
        }
        if (lua_type(L, -1) == LUA_TNUMBER) {
            out[k] = static_cast<float>(lua_tonumber(L, -1));
        } else if (!lua_isnil(L, -1)) {
            lua_pop(L, 1);
            engine::script_detail::ThrowArg(L, i, what);
        }
        lua_pop(L, 1);
    }
}

inline void PushFields(lua_State* L, const char* const* names, const float* values, int n) {
    lua_createtable(L, 0, n);
    for (int k = 0; k < n; ++k) {
        lua_pushnumber(L, values[k]);
        lua_setfield(L, -2, names[k]);
    }
}

}  // namespace script_vectors_detail
}  // namespace client

namespace engine::script_detail {

template <>
struct Stack<client::ScriptVec3, void> {
    static bool Is(lua_State* L, int i) {
        return lua_type(L, i) == LUA_TTABLE || CastBox(L, i, typeid(Vector3)) != nullptr;
    }
    static client::ScriptVec3 Get(lua_State* L, int i) {
        if (void* p = CastBox(L, i, typeid(Vector3))) return {*static_cast<Vector3*>(p)};
        if (lua_type(L, i) != LUA_TTABLE) ThrowArg(L, i, "position (a table with x, y and z)");
        static const char* const kNames[] = {"x", "y", "z"};
        float c[3] = {0, 0, 0};
        client::script_vectors_detail::ReadFields(L, i, kNames, c, 3, "position with numeric x, y and z");
        return {Vector3(c[0], c[1], c[2])};
    }
    static int Push(lua_State* L, const client::ScriptVec3& p) {
        static const char* const kNames[] = {"x", "y", "z"};
        const float c[3] = {p.v.x, p.v.y, p.v.z};
        client::script_vectors_detail::PushFields(L, kNames, c, 3);
        return 1;
    }
};

template <>
struct Stack<client::ScriptVec2, void> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
    static client::ScriptVec2 Get(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) ThrowArg(L, i, "vector (a table with x and y)");
        static const char* const kNames[] = {"x", "y"};
        float c[2] = {0, 0};
        client::script_vectors_detail::ReadFields(L, i, kNames, c, 2, "vector with numeric x and y");
        return {Vector2(c[0], c[1])};
    }
    static int Push(lua_State* L, const client::ScriptVec2& p) {
        static const char* const kNames[] = {"x", "y"};
        const float c[2] = {p.v.x, p.v.y};
        client::script_vectors_detail::PushFields(L, kNames, c, 2);
        return 1;
    }
};

template <>
struct Stack<client::ScriptColor, void> {
    static bool Is(lua_State* L, int i) { return lua_type(L, i) == LUA_TTABLE; }
    static client::ScriptColor Get(lua_State* L, int i) {
        if (lua_type(L, i) != LUA_TTABLE) ThrowArg(L, i, "colour (a table with r, g, b and a)");
        static const char* const kNames[] = {"r", "g", "b", "a"};
        float c[4] = {0, 0, 0, 1};
        client::script_vectors_detail::ReadFields(L, i, kNames, c, 4, "colour with numeric r, g, b and a");
        return {Color(c[0], c[1], c[2], c[3])};
    }
    static int Push(lua_State* L, const client::ScriptColor& p) {
        static const char* const kNames[] = {"r", "g", "b", "a"};
        const float c[4] = {p.c.r, p.c.g, p.c.b, p.c.a};
        client::script_vectors_detail::PushFields(L, kNames, c, 4);
        return 1;
    }
};

}  // namespace engine::script_detail
