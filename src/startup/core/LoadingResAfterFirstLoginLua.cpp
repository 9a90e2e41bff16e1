#include "engine/script/LuaState.h"
#include "startup/core/LoadingResAfterFirstLogin.h"
#include "startup/lua/LuaBindings.h"
#include "startup/lua/LuaDelegate.h"

namespace client {

void RegisterLoadingResAfterFirstLoginLua(engine::LuaState& state) {
    engine::LuaClass<LoadingResAfterFirstLogin>(state, "LoadingResAfterFirstLogin")
        // The Lua function (or nil) runs when the loading has ended.
        .Static("RunLoading",
                [](engine::ScriptValue done) { LoadingResAfterFirstLogin::RunLoading(LuaCallback<>(done)); })
        .StaticProperty("s_isFirstLoad", &LoadingResAfterFirstLogin::s_isFirstLoad);
}

}  // namespace client
