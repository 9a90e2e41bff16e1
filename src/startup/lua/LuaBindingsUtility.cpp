#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterUtilityBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
