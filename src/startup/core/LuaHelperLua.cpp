/*
 * Exposes the LuaHelper lookups as static script functions. ComponentType is bound as well, since
 * GetType hands such objects to the scripts, which read their name through the Name property.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "net/socket/NetworkManager.h"
#include "startup/core/LuaHelper.h"

namespace client {

void RegisterLuaHelperLua(engine::LuaState& state) {
    // A type as the scripts see it: its name.
    engine::LuaClass<engine::ComponentType>(state, "").Property(
        "Name", [](const engine::ComponentType& t) { return t.name(); });
    engine::LuaClass<LuaHelper>(state, "LuaFramework.LuaHelper")
        .Static("GetType", &LuaHelper::GetType)
        .Static("GetNetManager", &LuaHelper::GetNetManager);
}

}  // namespace client
