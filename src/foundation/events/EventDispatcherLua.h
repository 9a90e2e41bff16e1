#pragma once

#include "engine/core/Value.h"
#include "foundation/events/MyEventHandler.h"

struct lua_State;

namespace client {

// The Lua values on the stack from `first` to the top, as event arguments.
engine::ValueList LuaEventArgs(lua_State* L, int first);

// An event handler calling the Lua function at fnIndex, with the table at
// selfIndex (0 for none) as its first argument. It is known by the function
// and its self, so the same pair unregisters what it registered, from
// EventDispatcher or from a Base component alike. Once the scripts have
// closed, it does nothing.
MyEventHandler LuaEventHandler(lua_State* L, int fnIndex, int selfIndex);

}  // namespace client
