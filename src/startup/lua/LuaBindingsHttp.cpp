#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterHttpBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
