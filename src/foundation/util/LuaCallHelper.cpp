/*
 * Routes native calls to Lua through one shared state pointer. CallLuaFunction does the call, and
 * the Int and Transform variants convert the first value of its result list, each with its own
 * fallback when there is none.
 */
#include "foundation/util/LuaCallHelper.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/script/LuaState.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// Not owned here: whoever closes the state must first or at once set this back to null, or later
// calls would use a dead pointer.
engine::LuaState* g_state = nullptr;
}

void LuaCallHelper::SetState(engine::LuaState* state) {
    g_state = state;
}

engine::LuaState* LuaCallHelper::state() {
    return g_state;
}

std::optional<engine::ValueList> LuaCallHelper::CallLuaFunction(const std::string& funcName,
                                                                const engine::ValueList& args) {
    if (!g_state) return std::nullopt;
    return g_state->Call(funcName, args, true);
}

std::int32_t LuaCallHelper::CallLuaFunctionInt(const std::string& funcName, const engine::ValueList& args) {
    auto result = CallLuaFunction(funcName, args);
    if (!result || result->empty()) {
        GameLogger::LogError("error");
        return -1;
    }
    const engine::Value& v = (*result)[0];
    // nearbyint under the default rounding mode: halves go to the even neighbour.
    double d = std::nearbyint(v.AsNumber());
    // NaN must be caught before the range test, which it would fail and so come out as INT32_MIN.
    if (std::isnan(d)) return 0;
    // Out-of-range values are clamped because casting them would be undefined behaviour: 3e9 gives
    // 2147483647.
    if (!(d >= INT32_MIN && d <= INT32_MAX)) return d > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<std::int32_t>(d);
}

engine::Transform* LuaCallHelper::CallLuaFunctionTransform(const std::string& funcName,
                                                          const engine::ValueList& args) {
    auto result = CallLuaFunction(funcName, args);
    if (!result || result->empty()) return nullptr;
    const engine::Value& first = result->front();
    if (auto* t = first.As<engine::Transform>()) return t;
    if (auto* go = first.As<engine::SceneObject>()) return &go->transform();
    return nullptr;
}

}  // namespace client
