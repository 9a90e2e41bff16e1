#include "startup/lua/LuaBindings.h"

namespace client {

// Beside their classes in net/http and foundation/log.
void RegisterHttpRequestLua(engine::LuaState& state);  // EngineUtils.WWWRequest
void RegisterFeedBackLogicLua(engine::LuaState& state);
void RegisterFpsLua(engine::LuaState& state);

void RegisterHttpBindings(engine::LuaState& state) {
    RegisterHttpRequestLua(state);
    RegisterFeedBackLogicLua(state);
    RegisterFpsLua(state);
}

}  // namespace client
