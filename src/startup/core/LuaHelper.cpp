/*
 * Answers the scripts' two lookups; the UI toolkit types are registered before each type lookup,
 * so their names resolve without an earlier setup call.
 */
#include "startup/core/LuaHelper.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UIToolkitTypes.h"
#include "net/socket/NetworkManager.h"

namespace client {

const engine::ComponentType* LuaHelper::GetType(const std::string& typeName) {
    engine::RegisterUIToolkitTypes();
    return engine::ComponentRegistry::Find(typeName);
}

NetworkManager* LuaHelper::GetNetManager() {
    return &NetworkManager::GetInstance();
}

}  // namespace client
