#pragma once

#include <optional>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

// 3-D points as event values: native code hands a point to the scripts as a
// Vector3 (the scripts read x, y and z and may pass it on as it is), and
// takes back a Vector3 or a script table with numeric x, y and z.
struct PointValue {
    static engine::Value Make(const engine::Vector3& point);
    // None for anything that is no point.
    static std::optional<engine::Vector3> From(const engine::Value& value);
};

}  // namespace client
