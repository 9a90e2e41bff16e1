/*
 * Registers three utility classes with the Lua state it is given, in the order of the calls below.
 */
#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterLuaBehaviourLua(engine::LuaState& state);
void RegisterLuaHelperLua(engine::LuaState& state);
void RegisterWrapGridLua(engine::LuaState& state);

void RegisterUtilityBindings(engine::LuaState& state) {
    RegisterLuaBehaviourLua(state);
    RegisterLuaHelperLua(state);
    RegisterWrapGridLua(state);
}

}  // namespace client
