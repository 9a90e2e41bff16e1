#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace client {

// The one way native code calls a Lua function, by its dotted global name.
class LuaCallHelper {
public:
    // The function's results; nothing when the function is missing (a
    // logged miss) or there is no Lua state yet. Callers treat an absent and
    // an empty list alike. A Lua error throws engine::TracedError.
    static std::optional<engine::ValueList> CallLuaFunction(const std::string& funcName,
                                                            const engine::ValueList& args = {});
    // The first result as a 32-bit integer (halves to the even neighbour);
    // -1 and the error "error" when there is no result.
    static std::int32_t CallLuaFunctionInt(const std::string& funcName, const engine::ValueList& args = {});
};

}  // namespace client
