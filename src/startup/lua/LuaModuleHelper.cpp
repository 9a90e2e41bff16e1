/*
 * Gives scripts a userdata wrapper around a native value and resolves member reads on it. Register
 * sets up the wrapper's metatable and a callable class table; calling that table goes to Call,
 * which builds the wrapper, and reading a key goes to Index. Index tries the bound property first,
 * then the component registry, and ends with nil.
 */
#include "startup/lua/LuaModuleHelper.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

namespace {
constexpr const char* kMeta = "LuaFramework.LuaModuleHelper.wrapper";

LuaModuleHelper* CheckWrapper(lua_State* L, int index) {
    return static_cast<LuaModuleHelper*>(luaL_checkudata(L, index, kMeta));
}

int Gc(lua_State* L) {
    // Lua frees the memory block itself, so only the destructor is run, matching the placement new
    // in Call.
    CheckWrapper(L, 1)->~LuaModuleHelper();
    return 0;
}

// A JSON field value as the scripts see it: scalars as themselves, anything
// else as its JSON text.
void PushJson(lua_State* L, const nlohmann::json& j) {
    if (j.is_boolean()) {
        lua_pushboolean(L, j.get<bool>());
    } else if (j.is_number()) {
        // Numbers pass through double, so integers beyond 2^53 may be rounded.
        lua_pushnumber(L, j.get<double>());
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        lua_pushlstring(L, s.data(), s.size());
    } else if (j.is_null()) {
        lua_pushnil(L);
    } else {
        std::string s = j.dump();
        lua_pushlstring(L, s.data(), s.size());
    }
}

// Kept as a separate C function so that Index can run it under lua_pcall: an error raised by the
// lookup then means "not found" instead of reaching the script.
int ReadMember(lua_State* L) {
    engine::script_detail::PushValue(L, static_cast<const engine::Value*>(lua_touserdata(L, 1))[0]);
    lua_pushvalue(L, 2);
    lua_gettable(L, -2);
    return 1;
}

int Index(lua_State* L) {
    LuaModuleHelper* w = CheckWrapper(L, 1);
    const char* key = luaL_checkstring(L, 2);
    const engine::Value& target = w->target();
    // A property the bindings give the object's class.
    lua_pushcfunction(L, ReadMember);
    lua_pushlightuserdata(L, const_cast<engine::Value*>(&target));
    lua_pushstring(L, key);
    // Success, nil, a function and an error each leave one value on the stack, so the single pop
    // below fits every case that falls through. Functions are refused, so methods do not count as
    // members.
    if (lua_pcall(L, 2, 1, 0) == 0 && !lua_isnil(L, -1) && !lua_isfunction(L, -1)) return 1;
    lua_pop(L, 1);
    // A field of a registered component type.
    if (auto* c = target.As<engine::Component>()) {
        if (const auto* type = engine::ComponentRegistry::Find(std::type_index(typeid(*c)))) {
            if (type->FindField(key)) {
                PushJson(L, type->GetField(*c, key));
                return 1;
            }
        }
    }
    lua_pushnil(L);
    return 1;
}

int Call(lua_State* L) {
    // Lua passes the called class table as the first argument, so one value from the script makes
    // two.
    if (lua_gettop(L) != 2) return luaL_error(L, "LuaModuleHelper takes exactly one value");
    engine::Value target = engine::script_detail::ToValue(L, 2);
    void* mem = lua_newuserdata(L, sizeof(LuaModuleHelper));
    new (mem) LuaModuleHelper(std::move(target));
    // The metatable is attached after construction, so __gc cannot meet memory that holds no
    // object.
    luaL_getmetatable(L, kMeta);
    lua_setmetatable(L, -2);
    return 1;
}
}  // namespace

void LuaModuleHelper::Register(engine::LuaState& state) {
    lua_State* L = state.L();
    luaL_newmetatable(L, kMeta);
    lua_pushcfunction(L, Index);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, Gc);
    lua_setfield(L, -2, "__gc");
    lua_pop(L, 1);

    lua_newtable(L);  // the class table
    lua_newtable(L);  // its metatable: calling the class makes a wrapper
    lua_pushcfunction(L, Call);
    lua_setfield(L, -2, "__call");
    lua_setmetatable(L, -2);
    engine::script_detail::SetPath(L, "LuaFramework.LuaModuleHelper");
}

}  // namespace client
