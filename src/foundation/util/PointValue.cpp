/*
 * Converts points to event values and back. Make picks the form by whether LuaCallHelper has a
 * state at that moment, and From accepts both forms, so a point boxed before the scripts started
 * can still be read afterwards.
 */
#include "foundation/util/PointValue.h"

#include <memory>

#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

engine::Value PointValue::Make(const engine::Vector3& point) {
    engine::LuaState* state = LuaCallHelper::state();
    if (!state) return engine::Value::Native(std::make_shared<engine::Vector3>(point));
    engine::ScriptValue t = state->NewTable(0, 3);
    t.Set("x", engine::Value(point.x));
    t.Set("y", engine::Value(point.y));
    t.Set("z", engine::Value(point.z));
    return t.ToValue();
}

std::optional<engine::Vector3> PointValue::From(const engine::Value& value) {
    if (auto p = value.AsNative<engine::Vector3>()) return *p;
    auto table = value.AsNative<engine::ScriptValue>();
    if (!table || !table->IsTable()) return std::nullopt;
    const engine::Value x = table->Get("x"), y = table->Get("y"), z = table->Get("z");
    // All three coordinates are required: a table with x = 1 and y = 2 but no z gives none, not a
    // point with z = 0.
    if (!x.IsNumber() || !y.IsNumber() || !z.IsNumber()) return std::nullopt;
    return engine::Vector3(static_cast<float>(x.AsNumber()), static_cast<float>(y.AsNumber()),
                           static_cast<float>(z.AsNumber()));
}

}  // namespace client
