#include "startup/lua/LuaClient.h"

#include "engine/assets/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(client::LuaClient, "LuaClient", f) {
    (void)f;
}

namespace client {

LuaClient::~LuaClient() = default;

}  // namespace client
