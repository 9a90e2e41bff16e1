#pragma once

#include <optional>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

// 3-D points as event values: the scripts get a table of x, y and z (a
// Vector3 while there are no scripts), and either comes back as a point.
struct PointValue {
    static engine::Value Make(const engine::Vector3& point);
    // None for anything that is no point.
    static std::optional<engine::Vector3> From(const engine::Value& value);
};

}  // namespace client
