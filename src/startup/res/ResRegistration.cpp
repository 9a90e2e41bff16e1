/*
 * Gathers the resource layer's registrations behind two calls, one for component types and one for
 * script classes.
 */
#include "startup/res/ResRegistration.h"

#include "engine/script/LuaState.h"
#include "startup/res/WidgetSlot.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterResourceManagerLua(engine::LuaState& state);
void RegisterSpriteAtlasManagerLua(engine::LuaState& state);
void RegisterWidgetSlotLua(engine::LuaState& state);
void RegisterParamMgrLua(engine::LuaState& state);
void RegisterAssetBundleMgrLua(engine::LuaState& state);

void RegisterResourcesComponents() {
    WidgetSlot::RegisterType();
}

// The binder functions are declared by hand above, so a changed parameter list in one of them
// surfaces at link time, not here.
void RegisterResourcesScripts(engine::LuaState& state) {
    RegisterResourceManagerLua(state);
    RegisterSpriteAtlasManagerLua(state);
    RegisterWidgetSlotLua(state);
    RegisterParamMgrLua(state);
    RegisterAssetBundleMgrLua(state);
}

}  // namespace client
