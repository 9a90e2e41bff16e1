#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace engine {
class LuaState;
class Transform;
}

namespace client {

// The one way native code calls a Lua function, by its dotted global name.
// Every layer calls scripts, so this sits at the bottom of the game code; the
// script manager, one layer up, hands it the state it owns with SetState.
class LuaCallHelper {
public:
    // The state the calls go to; null (no scripts) until the script manager
    // sets it, and again once it has closed.
    static void SetState(engine::LuaState* state);
    static engine::LuaState* state();

    // The function's results; nothing when the function is missing (a
    // logged miss) or there is no Lua state yet. Callers treat an absent and
    // an empty list alike. A Lua error throws engine::TracedError.
    static std::optional<engine::ValueList> CallLuaFunction(const std::string& funcName,
                                                            const engine::ValueList& args = {});
    // The first result as a 32-bit integer (halves to the even neighbour);
    // -1 and the error "error" when there is no result.
    static std::int32_t CallLuaFunctionInt(const std::string& funcName, const engine::ValueList& args = {});
    // The first result as a transform: a transform, or the transform of a
    // scene object; null for anything else or no result.
    static engine::Transform* CallLuaFunctionTransform(const std::string& funcName,
                                                       const engine::ValueList& args = {});
};

}  // namespace client
