#pragma once

namespace engine {
class LuaState;
}

namespace client {

// Every class the scripts see registers itself in its <Class>Lua.cpp,
// beside the class; RegisterLuaBindings calls them all in this order.
void RegisterAppConstLua(engine::LuaState& state);
void RegisterNetworkManagerLua(engine::LuaState& state);
void RegisterCommonTransferLua(engine::LuaState& state);
void RegisterLocalizationMgrLua(engine::LuaState& state);
void RegisterI18NSLua(engine::LuaState& state);
void RegisterGameLoggerLua(engine::LuaState& state);
void RegisterEventDispatcherLua(engine::LuaState& state);
void RegisterByteBufferLua(engine::LuaState& state);
void RegisterDelayCallMgrLua(engine::LuaState& state);
void RegisterLoggerLua(engine::LuaState& state);
void RegisterUtilLua(engine::LuaState& state);

// Groups of classes, each in its own LuaBindings<Group>.cpp, which declares
// the per-class functions it calls.
void RegisterFrameworkBindings(engine::LuaState& state);   // behaviours, carriers, facade
void RegisterResourceBindings(engine::LuaState& state);    // resources, atlases, widget slots
void RegisterUtilityBindings(engine::LuaState& state);     // utilities, framework helpers
void RegisterHttpBindings(engine::LuaState& state);        // http, pictures, feedback
void RegisterConnectionBindings(engine::LuaState& state);  // login and game connections

void RegisterLuaBindings(engine::LuaState& state);

}  // namespace client
