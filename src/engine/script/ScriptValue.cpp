/*
 * Keeps Lua values alive for native code by storing each one in the Lua registry under an integer
 * ref that a shared Holder owns. Operations first check the token shared with the state, then push
 * the value back from the registry, work on it and drop it from the stack again. Table reads and
 * writes go through two templates that take the way of pushing the key as a parameter, while
 * script_detail converts arguments and results. The ref is given back when the last copy of the
 * reference goes.
 */
#include "engine/script/ScriptValue.h"

#include <lua.hpp>
#include <stdexcept>

#include "engine/script/LuaStack.h"
#include "engine/script/detail/Registry.h"

namespace engine {

struct ScriptValue::Holder {
    std::shared_ptr<script_detail::StateToken> token;
    int ref = LUA_NOREF;
    ~Holder() {
        // luaL_unref ignores LUA_NOREF, so a Holder that goes away before its ref was taken frees
        // nothing.
        if (token->alive) luaL_unref(token->L, LUA_REGISTRYINDEX, ref);
    }
};

ScriptValue::ScriptValue(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return;
    auto* r = script_detail::RegistryOf(L);
    if (!r) throw std::logic_error("ScriptValue needs a state made by LuaState");
    // luaL_ref pops the value it stores, so a copy is pushed first and the caller's stack slot
    // stays as it was.
    lua_pushvalue(L, index);
    auto h = std::make_shared<Holder>();
    h->token = r->token;
    h->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    holder_ = std::move(h);
}

bool ScriptValue::IsValid() const {
    return holder_ && holder_->token->alive;
}

lua_State* ScriptValue::State() const {
    return IsValid() ? holder_->token->L : nullptr;
}

int ScriptValue::Type() const {
    if (!IsValid()) return LUA_TNIL;
    lua_State* L = holder_->token->L;
    lua_rawgeti(L, LUA_REGISTRYINDEX, holder_->ref);
    int t = lua_type(L, -1);
    lua_pop(L, 1);
    return t;
}

bool ScriptValue::IsFunction() const {
    return Type() == LUA_TFUNCTION;
}

bool ScriptValue::IsTable() const {
    return Type() == LUA_TTABLE;
}

void ScriptValue::Push(lua_State* L) const {
    if (IsValid()) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, holder_->ref);
    } else {
        lua_pushnil(L);
    }
}

ValueList ScriptValue::Call(const ValueList& args) const {
    if (!IsValid()) throw std::runtime_error("call through an empty script reference");
    lua_State* L = holder_->token->L;
    // The results are counted from this height: with 3 values already on the stack, a call that
    // returns two leaves them at 4 and 5.
    int top = lua_gettop(L);
    Push(L);
    bool callable = lua_isfunction(L, -1);
    // luaL_getmetafield pushes the field only when it exists, so the pop belongs inside this
    // branch. Lua finds the handler again by itself during the call.
    if (!callable && luaL_getmetafield(L, -1, "__call")) {
        lua_pop(L, 1);
        callable = true;
    }
    if (!callable) {
        std::string type = luaL_typename(L, -1);
        lua_settop(L, top);
        throw std::runtime_error("a script reference to a " + type + " value cannot be called");
    }
    for (const auto& a : args) script_detail::PushValue(L, a);
    script_detail::ProtectedCall(L, static_cast<int>(args.size()), LUA_MULTRET);
    ValueList out;
    for (int i = top + 1; i <= lua_gettop(L); ++i) out.push_back(script_detail::ToValue(L, i));
    lua_settop(L, top);
    return out;
}

namespace {
template <class PushKey>
Value GetField(const ScriptValue& t, PushKey pushKey) {
    lua_State* L = t.State();
    if (!L) return Value();
    t.Push(L);
    Value v;
    if (lua_istable(L, -1)) {
        pushKey(L);
        // The key is on top and the table below it at -2; lua_rawget replaces the key with the
        // field's value.
        lua_rawget(L, -2);
        v = script_detail::ToValue(L, -1);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return v;
}
template <class PushKey>
void SetField(const ScriptValue& t, PushKey pushKey, const Value& value) {
    lua_State* L = t.State();
    if (!L) return;
    t.Push(L);
    if (lua_istable(L, -1)) {
        pushKey(L);
        script_detail::PushValue(L, value);
        // Key and value lie above the table, which puts it at -3. lua_rawset pops both, so one pop
        // is left for either path.
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}
}  // namespace

Value ScriptValue::Get(std::string_view key) const {
    return GetField(*this, [key](lua_State* L) { lua_pushlstring(L, key.data(), key.size()); });
}

Value ScriptValue::Get(int index) const {
    return GetField(*this, [index](lua_State* L) { lua_pushinteger(L, index); });
}

void ScriptValue::Set(std::string_view key, const Value& value) const {
    SetField(
        *this, [key](lua_State* L) { lua_pushlstring(L, key.data(), key.size()); }, value);
}

void ScriptValue::Set(int index, const Value& value) const {
    SetField(
        *this, [index](lua_State* L) { lua_pushinteger(L, index); }, value);
}

int ScriptValue::Length() const {
    lua_State* L = State();
    if (!L) return 0;
    Push(L);
    int n = lua_istable(L, -1) ? static_cast<int>(lua_objlen(L, -1)) : 0;
    lua_pop(L, 1);
    return n;
}

Value ScriptValue::ToValue() const {
    // The box holds a copy that shares the Holder, so the Lua value lives at least as long as the
    // box.
    return Value::Native(std::make_shared<ScriptValue>(*this));
}

bool ScriptValue::operator==(const ScriptValue& other) const {
    // Two empty references are equal, and an empty one never equals a live one.
    if (!IsValid() || !other.IsValid()) return IsValid() == other.IsValid();
    if (holder_ == other.holder_) return true;
    lua_State* L = holder_->token->L;
    Push(L);
    other.Push(L);
    bool eq = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return eq;
}

}  // namespace engine
