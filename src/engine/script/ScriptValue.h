#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Value.h"

struct lua_State;

namespace engine {

namespace script_detail {
// Shared by a state and every reference into it; outlives the state so that
// a reference released after the state closed does nothing.
struct StateToken {
    lua_State* L = nullptr;
    bool alive = true;
};
}  // namespace script_detail

// A reference held by native code to a Lua value (a function, a table, any
// value): it keeps the value alive for the scripts' collector until its
// holder releases it (Release, or the last copy going away). Copies share one
// reference. A reference into a closed state reads as empty. Main thread only.
class ScriptValue {
public:
    ScriptValue() = default;
    // References the value at `index` of L's stack; nil gives an empty reference.
    ScriptValue(lua_State* L, int index);

    // Holds a value and its state is still open.
    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    // The Lua type (LUA_TFUNCTION, LUA_TTABLE, ...), LUA_TNIL when empty.
    int Type() const;
    bool IsFunction() const;
    bool IsTable() const;
    lua_State* State() const;

    // Pushes the value (nil when empty) on L, which must be of the same state.
    void Push(lua_State* L) const;

    // Calls the value with the arguments and returns every result. A Lua
    // error throws engine::TracedError (message and Lua traceback); an empty
    // reference or a value that cannot be called throws std::runtime_error.
    ValueList Call(const ValueList& args = {}) const;

    // Table access (raw: metamethods are not run). An empty reference or a
    // non-table gives nil and ignores writes.
    Value Get(std::string_view key) const;
    Value Get(int index) const;
    void Set(std::string_view key, const Value& value) const;
    void Set(int index, const Value& value) const;
    // The border of the array part (the # operator without metamethods).
    int Length() const;

    // This reference as an engine value (a native box); pushing that value
    // into Lua pushes the referenced Lua value again.
    Value ToValue() const;

    // Drops this holder's share of the reference.
    void Release() { holder_.reset(); }

    // Both refer to the same Lua value (raw equality).
    bool operator==(const ScriptValue& other) const;

private:
    struct Holder;
    std::shared_ptr<Holder> holder_;
};

}  // namespace engine
