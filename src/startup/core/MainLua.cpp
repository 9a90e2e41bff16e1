#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/core/Main.h"
#include "startup/lua/LuaClient.h"

namespace client {

// Inside LuaFramework: the scripts' own global `Main` is their entry function.
void RegisterMainLua(engine::LuaState& state) {
    engine::LuaClass<Main>(state, "LuaFramework.Main");
    engine::LuaClass<LuaClient>(state, "LuaFramework.LuaClient");
}

}  // namespace client
