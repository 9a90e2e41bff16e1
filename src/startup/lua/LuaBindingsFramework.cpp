#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterFrameworkBindings(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
