/*
 * Owns one Lua VM and carries calls and values between native code and scripts. The constructor
 * opens the standard libraries first and then lays its own script searcher, print and IsNull over
 * them. From there `require` reaches the ScriptLoader through SearchScripts, while DoString,
 * DoFile, Call and the per-frame entries run Lua code through ProtectedCall. All of them share one
 * VM stack, so a method that looks up a value or collects results notes the stack height on entry
 * and restores it before returning.
 */
#include "engine/script/LuaState.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/detail/Registry.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_bit32(lua_State* L);
int luaopen_socket_core(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace engine {

namespace {

using script_detail::ProtectedCall;
using script_detail::Registry;
using script_detail::RegistryOf;

// print goes to the engine console, as every other log line does.
int Print(lua_State* L) {
    int n = lua_gettop(L);
    lua_getglobal(L, "tostring");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    for (int i = 1; i <= n; ++i) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) return luaL_error(L, "'tostring' must return a string to 'print'");
        if (i > 1) luaL_addchar(&b, '\t');
        luaL_addvalue(&b);
    }
    luaL_pushresult(&b);
    Console::Log(lua_tostring(L, -1));
    return 0;
}

// True for nil and for a handle whose object is gone.
int IsNull(lua_State* L) {
    // A missing argument counts as null, like nil. A value that ToBox does not recognise gives
    // false, and so does a box that is not a handle.
    bool null = lua_isnoneornil(L, 1);
    if (!null)
        if (auto* b = script_detail::ToBox(L, 1)) null = b->IsHandle() && !b->ref;
    lua_pushboolean(L, null);
    return 1;
}

// package.loaders entry: scripts come from the loader's sources only.
int SearchScripts(lua_State* L) {
    const char* requested = luaL_checkstring(L, 1);
    LuaState* state = LuaState::From(L);
    int status = 0;
    {
        std::string name = requested;
        // Turns a module name into a loader name: "ui.main" becomes "ui/main".
        for (char& c : name)
            if (c == '.') c = '/';
        std::optional<std::string> code;
        try {
            // A C++ exception must not unwind through the VM's own frames, so one thrown by a
            // source is logged here and the script then counts as not found.
            code = state->Loader().LoadScript(name);
        } catch (const std::exception& e) {
            Console::LogError(std::string("LuaState: loading ") + name + " failed: " + e.what());
        }
        if (!code) {
            // A searcher that finds nothing returns a string, and `require` joins these strings
            // into the error it raises when no searcher succeeds.
            lua_pushfstring(L, "\n\tno script '%s' in the script sources", name.c_str());
            return 1;
        }
        // The leading "@" tells Lua that the chunk name is a file name, so an error on the third
        // line of ui/main is reported as "ui/main:3:".
        std::string chunk = "@" + name;
        // Text only: the VM does not verify precompiled code.
        status = luaL_loadbufferx(L, code->data(), code->size(), chunk.c_str(), "t");
    }
    // lua_error may jump away without running C++ destructors. The strings therefore live in the
    // inner block, which has closed by now, and only the status is carried out of it.
    if (status != 0) return lua_error(L);
    return 1;
}

// Replaces package.loaders with a two-entry list: the stock preload searcher and SearchScripts.
// The stock searchers for Lua files and C libraries are left out, so `require` does not look along
// package.path or package.cpath.
void InstallSearcher(lua_State* L) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    lua_newtable(L);
    lua_rawgeti(L, -2, 1);  // the preload searcher stays first
    lua_rawseti(L, -2, 1);
    lua_pushcfunction(L, SearchScripts);
    lua_rawseti(L, -2, 2);
    // The stack holds package, the old list and the new list, which puts package at -3. The
    // assignment pops the new list, and the final pop removes the other two.
    lua_setfield(L, -3, "loaders");
    lua_pop(L, 2);
}

// Pushes the value at a dotted path of globals; false (nil pushed) when a
// part is missing or not a table.
bool PushPath(lua_State* L, std::string_view name) {
    // The walk starts at the globals table and keeps one value on the stack. For
    // "Network.OnNetStateChanged" the first part ends at the dot at index 7, and the second starts
    // at index 8.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    size_t start = 0;
    while (true) {
        size_t dot = name.find('.', start);
        std::string part(
            name.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        // An empty part, as in "a..b" or an empty name, fails just as a non-table parent does.
        // Either way one nil takes the parent's place, so callers can count on a single pushed
        // value.
        if (part.empty() || !lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return false;
        }
        lua_getfield(L, -1, part.c_str());
        lua_remove(L, -2);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return !lua_isnil(L, -1);
}

// Converts everything above `top` in order, the first result first, then drops it from the stack.
// A call without results gives an empty list.
ValueList Results(lua_State* L, int top) {
    ValueList out;
    for (int i = top + 1; i <= lua_gettop(L); ++i) out.push_back(script_detail::ToValue(L, i));
    lua_settop(L, top);
    return out;
}

}  // namespace

LuaState::LuaState(ScriptLoader* loader)
    : loader_(loader ? loader : &ScriptLoader::Instance()), registry_(std::make_unique<Registry>()) {
    L_ = luaL_newstate();
    if (!L_) throw std::runtime_error("LuaState: cannot create a Lua state");
    registry_->state = this;
    registry_->token = std::make_shared<script_detail::StateToken>();
    registry_->token->L = L_;
    luaL_openlibs(L_);
    script_detail::InstallRegistry(L_, registry_.get());
    // Has to follow luaL_openlibs, which creates the package table edited here and the stock print
    // that is replaced next.
    InstallSearcher(L_);
    lua_register(L_, "print", Print);
    lua_register(L_, "IsNull", IsNull);
}

// The token is marked dead before the VM closes, so code that shares it can tell that the state is
// going. The registry is a member and is destroyed only after this body, so it still exists while
// lua_close runs the finalizers.
LuaState::~LuaState() {
    registry_->token->alive = false;
    lua_close(L_);
}

LuaState* LuaState::From(lua_State* L) {
    Registry* r = RegistryOf(L);
    return r ? r->state : nullptr;
}

void LuaState::OpenModule(const char* name, lua_CFunction opener) {
    int top = lua_gettop(L_);
    lua_pushcfunction(L_, opener);
    lua_pushstring(L_, name);
    ProtectedCall(L_, 1, 1);
    // The call asks for one result, so an opener that returns nothing leaves nil here, and
    // package.loaded is not touched. The registry field "_LOADED" is the same table as
    // package.loaded.
    if (!lua_isnil(L_, -1)) {
        lua_getfield(L_, LUA_REGISTRYINDEX, "_LOADED");
        lua_pushvalue(L_, -2);
        lua_setfield(L_, -2, name);
    }
    lua_settop(L_, top);
}

void LuaState::OpenNativeModules() {
    Console::LogWarning(
        "LuaState: the pb and protobuf.c modules have no build on this platform and are not opened");
    OpenModule("lpeg", luaopen_lpeg);
    OpenModule("bit32", luaopen_bit32);
    OpenModule("socket.core", luaopen_socket_core);
    OpenModule("cjson", luaopen_cjson);
    // The dotted name is one flat key in package.loaded, not a path through the cjson table.
    OpenModule("cjson.safe", luaopen_cjson_safe);
}

ValueList LuaState::DoString(std::string_view code, const std::string& chunkName) {
    int top = lua_gettop(L_);
    if (luaL_loadbufferx(L_, code.data(), code.size(), chunkName.c_str(), "t") != 0) {
        std::string message = lua_isstring(L_, -1) ? lua_tostring(L_, -1) : "syntax error";
        lua_settop(L_, top);
        // Nothing has run when loading fails, so the error carries an empty traceback.
        throw TracedError(message, "");
    }
    ProtectedCall(L_, 0, LUA_MULTRET);
    return Results(L_, top);
}

std::optional<ValueList> LuaState::DoFile(const std::string& name) {
    auto code = loader_->LoadScript(name);
    if (!code) return std::nullopt;
    return DoString(*code, "@" + name);
}

std::optional<ValueList> LuaState::Call(std::string_view name, const ValueList& args, bool logMiss) {
    int top = lua_gettop(L_);
    // PushPath's result is not needed: it pushes nil on a miss, and the function test below covers
    // that. A table with a __call metamethod also counts as no function.
    PushPath(L_, name);
    if (!lua_isfunction(L_, -1)) {
        lua_settop(L_, top);
        if (logMiss) Console::LogError("LuaState: no Lua function " + std::string(name));
        return std::nullopt;
    }
    for (const auto& a : args) script_detail::PushValue(L_, a);
    ProtectedCall(L_, static_cast<int>(args.size()), LUA_MULTRET);
    return Results(L_, top);
}

ScriptValue LuaState::GetFunction(std::string_view name, bool logMiss) {
    int top = lua_gettop(L_);
    PushPath(L_, name);
    ScriptValue fn;
    if (lua_isfunction(L_, -1)) {
        // The ScriptValue is made while the function is still on the stack. Its reference is what
        // remains once the stack is restored below.
        fn = ScriptValue(L_, -1);
    } else if (logMiss) {
        Console::LogError("LuaState: no Lua function " + std::string(name));
    }
    lua_settop(L_, top);
    return fn;
}

Value LuaState::GetGlobal(std::string_view name) {
    int top = lua_gettop(L_);
    PushPath(L_, name);
    Value v = script_detail::ToValue(L_, -1);
    lua_settop(L_, top);
    return v;
}

// Works without restoring the stack itself, relying on SetPath to consume the pushed value.
void LuaState::SetGlobal(std::string_view name, const Value& value) {
    script_detail::PushValue(L_, value);
    script_detail::SetPath(L_, name);
}

// Both sizes only reserve space in advance; the table can still grow beyond them.
ScriptValue LuaState::NewTable(int arraySize, int recordSize) {
    lua_createtable(L_, arraySize, recordSize);
    ScriptValue t(L_, -1);
    lua_pop(L_, 1);
    return t;
}

// The callable is moved into a closure held by the Lua function, so whatever it captures must stay
// valid for as long as scripts can call it.
ScriptValue LuaState::NewFunction(std::function<ValueList(const ValueList&)> fn) {
    script_detail::PushNative(L_, [fn = std::move(fn)](lua_State* L) -> int {
        ValueList args;
        int n = lua_gettop(L);
        for (int i = 1; i <= n; ++i) args.push_back(script_detail::ToValue(L, i));
        ValueList results = fn(args);
        for (const auto& r : results) script_detail::PushValue(L, r);
        // The count tells Lua how many values on top of the stack are results; the arguments still
        // lying below them are discarded.
        return static_cast<int>(results.size());
    });
    ScriptValue f(L_, -1);
    lua_pop(L_, 1);
    return f;
}

// Expects the function and then its `nargs` arguments on top of the stack. Zero results are
// requested, so whatever the script function returns is dropped.
void LuaState::CallGlobalEntry(int nargs) {
    ProtectedCall(L_, nargs, 0);
}

void LuaState::Update(float deltaTime, float unscaledDeltaTime) {
    // The global is looked up on every frame, so scripts may define, replace or clear it at any
    // time.
    lua_getglobal(L_, "Update");
    if (!lua_isfunction(L_, -1)) {
        lua_pop(L_, 1);
        return;
    }
    lua_pushnumber(L_, deltaTime);
    lua_pushnumber(L_, unscaledDeltaTime);
    CallGlobalEntry(2);
}

void LuaState::LateUpdate() {
    lua_getglobal(L_, "LateUpdate");
    if (!lua_isfunction(L_, -1)) {
        lua_pop(L_, 1);
        return;
    }
    CallGlobalEntry(0);
}

void LuaState::FixedUpdate(float fixedDeltaTime) {
    lua_getglobal(L_, "FixedUpdate");
    if (!lua_isfunction(L_, -1)) {
        lua_pop(L_, 1);
        return;
    }
    lua_pushnumber(L_, fixedDeltaTime);
    CallGlobalEntry(1);
}

void LuaState::ReleaseUnreferenced() {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, registry_->handles);
    lua_pushnil(L_);
    while (lua_next(L_, -2)) {
        auto* b = script_detail::ToBox(L_, -1);
        // lua_next needs the key on top for its next step, so the value is popped before the test.
        lua_pop(L_, 1);
        if (b && !b->ref) {
            // The key is copied because lua_rawset consumes it, and the original must remain for
            // lua_next. Setting an existing field to nil is allowed during a traversal, whereas
            // adding a new one is not.
            lua_pushvalue(L_, -1);
            lua_pushnil(L_);
            lua_rawset(L_, -4);
        }
    }
    lua_pop(L_, 1);
    lua_gc(L_, LUA_GCSTEP, 0);
}

void LuaState::Collect() {
    lua_gc(L_, LUA_GCCOLLECT, 0);
}

size_t LuaState::MemoryInUse() const {
    // Lua reports whole kilobytes and the remaining bytes separately: 3 and 512 give 3 * 1024 +
    // 512 = 3584.
    return static_cast<size_t>(lua_gc(L_, LUA_GCCOUNT, 0)) * 1024 +
           static_cast<size_t>(lua_gc(L_, LUA_GCCOUNTB, 0));
}

void LuaState::RawFunction(std::string_view path, lua_CFunction fn) {
    lua_pushcfunction(L_, fn);
    script_detail::SetPath(L_, path);
}

}  // namespace engine
