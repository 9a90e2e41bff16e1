#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterResourceBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
