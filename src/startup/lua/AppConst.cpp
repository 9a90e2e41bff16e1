/*
 * Stores the framework settings that scripts may change and looks the others up in the engine
 * settings on each call. Each key has an optional override that wins over its setting once
 * assigned.
 */
#include "startup/lua/AppConst.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/script/ScriptLoader.h"

namespace client {

namespace {
// Unset means never assigned. An assigned empty string still counts as assigned and hides the
// setting.
std::optional<std::string> s_luaSecretKey;
std::optional<std::string> s_resKey;
}  // namespace

std::string AppConst::UserId;
std::int32_t AppConst::SocketPort = 0;
std::string AppConst::SocketAddress;
bool AppConst::UseFileList = true;
std::string AppConst::LuaFileListName = "LuaFileList.lua";

std::string AppConst::ExtName() {
    return engine::Settings::GetString("resources.ExtName", "");
}

std::string AppConst::WebUrl() {
    return engine::Settings::GetString("resources.WebUrl", "");
}

std::string AppConst::LuaSecretKey() {
    return s_luaSecretKey ? *s_luaSecretKey : engine::Settings::GetString("resources.LuaSecretKey", "");
}

void AppConst::SetLuaSecretKey(std::string key) {
    // Copied before the move below; in the opposite order this would store a moved-from string.
    s_luaSecretKey = key;
    // The loader deciphers with the key the scripts see.
    engine::ScriptLoader::Instance().SetKey(std::move(key));
}

std::string AppConst::res_screct_key() {
    return s_resKey ? *s_resKey : engine::Settings::GetString("resources.res_screct_key", "");
}

void AppConst::SetResScrectKey(std::string key) {
    s_resKey = std::move(key);
}

std::string AppConst::FrameworkRoot() {
    return engine::Application::dataPath() + "/LuaFramework";
}

// Repeats the initialisers above, so a changed default has to be changed in both places.
void AppConst::Reset() {
    UserId.clear();
    SocketPort = 0;
    SocketAddress.clear();
    UseFileList = true;
    LuaFileListName = "LuaFileList.lua";
    s_luaSecretKey.reset();
    s_resKey.reset();
}

}  // namespace client
