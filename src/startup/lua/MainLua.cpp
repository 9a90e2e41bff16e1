#include "engine/script/LuaState.h"
#include "startup/lua/LuaBindings.h"
#include "startup/lua/LuaClient.h"
#include "startup/lua/Main.h"

namespace client {

// Inside LuaFramework: the scripts' own global `Main` is their entry function.
void RegisterMainLua(engine::LuaState& state) {
    engine::LuaClass<Main>(state, "LuaFramework.Main");
    engine::LuaClass<LuaClient>(state, "LuaFramework.LuaClient");
}

}  // namespace client
