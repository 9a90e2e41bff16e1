/*
 * Fills a Lua state with the script classes, first class by class and then group by group. The
 * order matters where one class derives from another, since the base has to be registered before
 * it.
 */
#include "startup/lua/LuaBindings.h"

namespace client {

void RegisterLuaBindings(engine::LuaState& state) {
    RegisterAppConstLua(state);
    RegisterNetworkManagerLua(state);
    RegisterCommonTransferLua(state);
    RegisterLocalizationMgrLua(state);
    RegisterI18NSLua(state);
    RegisterGameLoggerLua(state);
    RegisterEventDispatcherLua(state);
    RegisterByteBufferLua(state);
    RegisterDelayCallMgrLua(state);
    RegisterLoggerLua(state);
    RegisterUtilLua(state);
    RegisterFrameworkBindings(state);
    RegisterResourceBindings(state);
    RegisterUtilityBindings(state);
    RegisterHttpBindings(state);
    RegisterConnectionBindings(state);
}

}  // namespace client
