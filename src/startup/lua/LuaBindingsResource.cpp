/*
 * Registers the resource, atlas, widget slot and loading screen classes with a Lua state. The
 * functions are declared here by hand, so each signature must match its definition or the link
 * fails.
 */
#include "startup/lua/LuaBindings.h"

namespace client {

// Resources, atlases, widget slots and the loading screens.
void RegisterResourceManagerLua(engine::LuaState& state);
void RegisterSpriteAtlasManagerLua(engine::LuaState& state);
void RegisterWidgetSlotLua(engine::LuaState& state);
void RegisterGameAdBgLua(engine::LuaState& state);
void RegisterLoadingResAfterFirstLoginLua(engine::LuaState& state);

void RegisterResourceBindings(engine::LuaState& state) {
    RegisterResourceManagerLua(state);
    RegisterSpriteAtlasManagerLua(state);
    RegisterWidgetSlotLua(state);
    RegisterGameAdBgLua(state);
    RegisterLoadingResAfterFirstLoginLua(state);
}

}  // namespace client
