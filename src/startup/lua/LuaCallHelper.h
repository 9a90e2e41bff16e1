#pragma once

#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace client {

// The one way native code calls a Lua function, by its dotted global name.
class LuaCallHelper {
public:
    // The function's results; an absent list and an empty one mean the
    // same to callers. Without a Lua state nothing is called and the list
    // is empty.
    static std::optional<engine::ValueList> CallLuaFunction(const std::string& funcName,
                                                            const engine::ValueList& args = {});
};

}  // namespace client
