#pragma once

#include <string>

namespace engine {
class ComponentType;
}

namespace client {

class NetworkManager;

// Two lookups for the scripts.
class LuaHelper {
public:
    // The registered component type of that name, or nothing.
    static const engine::ComponentType* GetType(const std::string& typeName);
    // The script network bridge (created on first use).
    static NetworkManager* GetNetManager();
};

}  // namespace client
