/*
 * Answers CallLuaFunction with a present but empty result list, whatever the name and arguments.
 */
#include "startup/lua/LuaCallHelper.h"

namespace client {

std::optional<engine::ValueList> LuaCallHelper::CallLuaFunction(const std::string& funcName,
                                                                const engine::ValueList& args) {
    return engine::ValueList{};
}

}  // namespace client
