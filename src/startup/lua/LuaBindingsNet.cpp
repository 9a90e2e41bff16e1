/*
 * Defines a binding group that leaves the Lua state untouched.
 */
#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterNetBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
