/*
 * Publishes AppConst to scripts as "LuaFramework.AppConst", with fixed values as constants and
 * changeable ones as properties that act on the C++ statics.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/lua/AppConst.h"

namespace client {

void RegisterAppConstLua(engine::LuaState& state) {
    // ExtName and WebUrl are evaluated here, once, so scripts see those settings as they stood at
    // registration. The keys go through lambdas and are fetched at each access, and assigning one
    // runs its setter, which for LuaSecretKey also updates the script loader. FrameworkRoot has no
    // setter.
    engine::LuaClass<AppConst>(state, "LuaFramework.AppConst")
        .Constant("DebugMode", AppConst::DebugMode)
        .Constant("ExampleMode", AppConst::ExampleMode)
        .Constant("TimerInterval", AppConst::TimerInterval)
        .Constant("AppName", std::string(AppConst::AppName))
        .Constant("LuaTempDir", std::string(AppConst::LuaTempDir))
        .Constant("AppPrefix", std::string(AppConst::AppPrefix))
        .Constant("ExtName", AppConst::ExtName())
        .Constant("WebUrl", AppConst::WebUrl())
        .StaticProperty("UserId", &AppConst::UserId)
        .StaticProperty("SocketPort", &AppConst::SocketPort)
        .StaticProperty("SocketAddress", &AppConst::SocketAddress)
        .StaticProperty("UseFileList", &AppConst::UseFileList)
        .StaticProperty("LuaFileListName", &AppConst::LuaFileListName)
        .StaticProperty(
            "LuaSecretKey", [] { return AppConst::LuaSecretKey(); },
            [](std::string k) { AppConst::SetLuaSecretKey(std::move(k)); })
        .StaticProperty(
            "res_screct_key", [] { return AppConst::res_screct_key(); },
            [](std::string k) { AppConst::SetResScrectKey(std::move(k)); })
        .StaticProperty("FrameworkRoot", [] { return AppConst::FrameworkRoot(); });
}

}  // namespace client
