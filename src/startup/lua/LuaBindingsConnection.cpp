#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterConnectionBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
