#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "startup/core/LoadingResAfterFirstLogin.h"

namespace client {

void RegisterLoadingResAfterFirstLoginLua(engine::LuaState& state) {
    engine::LuaClass<LoadingResAfterFirstLogin>(state, "LoadingResAfterFirstLogin")
        // The Lua function (or nil) runs when the loading has ended.
        .Static("RunLoading",
                [](engine::ScriptValue done) {
                    LoadingResAfterFirstLogin::RunLoading(engine::LuaCallback<>(done));
                })
        .StaticProperty("s_isFirstLoad", &LoadingResAfterFirstLogin::s_isFirstLoad);
}

}  // namespace client
