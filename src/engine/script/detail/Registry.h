#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/script/LuaBinder.h"
#include "engine/script/ScriptValue.h"

namespace engine {
class LuaState;

namespace script_detail {

// What the binder keeps per state; reachable from any lua_State of it.
struct Registry {
    LuaState* state = nullptr;
    std::shared_ptr<StateToken> token;
    std::unordered_map<std::type_index, std::unique_ptr<ClassInfo>> classes;
    ClassInfo* objectClass = nullptr;
    int handles = LUA_NOREF;     // instance id -> handle userdata (weak values)
    int opaqueMeta = LUA_NOREF;  // boxes of unregistered types
    int fnMeta = LUA_NOREF;      // userdata holding a NativeFn
    std::string lastTrace;       // the traceback of the last error caught by ProtectedCall
    std::unordered_map<std::string, std::unique_ptr<OverloadSet>> freeFunctions;
};

Registry* RegistryOf(lua_State* L);
// Creates the registry's tables and the plain object class in a new state.
void InstallRegistry(lua_State* L, Registry* registry);

}  // namespace script_detail
}  // namespace engine
