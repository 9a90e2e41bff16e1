#include "foundation/util/PointValue.h"

#include <memory>

#include "engine/script/ScriptValue.h"

namespace client {

engine::Value PointValue::Make(const engine::Vector3& point) {
    return engine::Value::Native(std::make_shared<engine::Vector3>(point));
}

std::optional<engine::Vector3> PointValue::From(const engine::Value& value) {
    if (auto p = value.AsNative<engine::Vector3>()) return *p;
    auto table = value.AsNative<engine::ScriptValue>();
    if (!table || !table->IsTable()) return std::nullopt;
    const engine::Value x = table->Get("x"), y = table->Get("y"), z = table->Get("z");
    if (!x.IsNumber() || !y.IsNumber() || !z.IsNumber()) return std::nullopt;
    return engine::Vector3(static_cast<float>(x.AsNumber()), static_cast<float>(y.AsNumber()),
                           static_cast<float>(z.AsNumber()));
}

}  // namespace client
