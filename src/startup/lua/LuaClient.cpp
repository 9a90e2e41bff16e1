/*
 * Registers the LuaClient component type by name and defines its defaulted destructor.
 */
#include "startup/lua/LuaClient.h"

#include "engine/assets/ComponentFields.h"

namespace client {

LuaClient::~LuaClient() = default;

void LuaClient::RegisterType() {
    engine::ComponentRegistry::Register<LuaClient>("LuaClient");
}

}  // namespace client
