#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/script/ScriptLoader.h"
#include "engine/script/ScriptValue.h"

struct lua_State;
typedef int (*lua_CFunction)(lua_State* L);

namespace engine {

namespace script_detail {
struct Registry;
}

// One Lua state (LuaJIT, 5.1 API) with the standard libraries, the binder's
// tables and the script loader behind `require`. Main thread only.
//
// Values: native -> Lua and back through engine::Value: nil, booleans,
// numbers (all Lua numbers are doubles and come back as Double values),
// strings, engine objects (handles, see LuaBinder.h) and native boxes. A Lua
// table, function or any other Lua value comes back as a native box holding
// a ScriptValue (a reference); pushing that value again pushes the same Lua
// value. Tables are not copied into a native form.
//
// Errors: a Lua error reaching native code throws engine::TracedError whose
// message is the Lua error text and whose stack trace is the Lua traceback.
class LuaState {
public:
    // With the given loader, or the process's loader when null.
    explicit LuaState(ScriptLoader* loader = nullptr);
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* L() const { return L_; }
    // The LuaState of a lua_State made by this class (or of one of its coroutines).
    static LuaState* From(lua_State* L);
    ScriptLoader& Loader() const { return *loader_; }

    // Calls a module opener as `require` would (with the name) and stores
    // its result in package.loaded[name]; the stack is left as it was.
    void OpenModule(const char* name, lua_CFunction opener);
    // The native modules of the platform: lpeg, bit32, socket.core, cjson and
    // cjson.safe. The protobuf modules have no build here: one warning says so.
    void OpenNativeModules();

    // Runs a chunk and returns its results.
    ValueList DoString(std::string_view code, const std::string& chunkName = "=(string)");
    // Runs a script found by the loader; nothing when no source holds it
    // (the loader logs that).
    std::optional<ValueList> DoFile(const std::string& name);

    // Calls the global function at a dotted path ("Network.OnNetStateChanged").
    // Not found: logs "LuaState: no Lua function <name>" (when logMiss) and
    // returns nothing without calling. Found: its results (maybe empty).
    std::optional<ValueList> Call(std::string_view name, const ValueList& args = {}, bool logMiss = true);
    // A reference to the function at a dotted path, empty when there is none
    // (logged as in Call). The caller owns and releases it.
    ScriptValue GetFunction(std::string_view name, bool logMiss = true);
    // The value at a dotted path of globals (nil when any part is missing).
    Value GetGlobal(std::string_view name);
    // Sets the value at a dotted path, creating tables on the way.
    void SetGlobal(std::string_view name, const Value& value);
    ScriptValue NewTable(int arraySize = 0, int recordSize = 0);
    // A Lua function that calls native code; its arguments and results cross as values.
    ScriptValue NewFunction(std::function<ValueList(const ValueList&)> fn);
    // A native function (any callable, see LuaStack.h) at a dotted path;
    // defined in LuaBinder.h, which the registering code includes.
    template <class F>
    void Function(std::string_view path, F f);

    // A plain Lua C function at a dotted path.
    void RawFunction(std::string_view path, lua_CFunction fn);

    // The per-frame entries: they call the scripts' global functions
    // Update(deltaTime, unscaledDeltaTime), LateUpdate() and
    // FixedUpdate(fixedDeltaTime) when defined, and do nothing otherwise.
    void Update(float deltaTime, float unscaledDeltaTime);
    void LateUpdate();
    void FixedUpdate(float fixedDeltaTime);
    // After Update: drops the handles of destroyed objects from the handle
    // table and lets the collector release what the scripts no longer
    // reference (one incremental step).
    void ReleaseUnreferenced();
    // A full collection cycle.
    void Collect();
    // Memory in use by the state, in bytes.
    size_t MemoryInUse() const;

private:
    void CallGlobalEntry(int nargs);

    lua_State* L_ = nullptr;
    ScriptLoader* loader_;
    std::unique_ptr<script_detail::Registry> registry_;
};

}  // namespace engine
