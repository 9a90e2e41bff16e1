#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/PointValue.h"

namespace client {

// The points that events carry, for the scripts: Vector3.New(x, y, z) and
// the coordinates of a point.
void RegisterPointValueLua(engine::LuaState& state) {
    engine::LuaClass<engine::Vector3>(state, "Vector3")
        .Static("New", [](float x, float y, float z) { return PointValue::Make({x, y, z}); })
        .Property("x", [](const engine::Vector3& v) { return v.x; })
        .Property("y", [](const engine::Vector3& v) { return v.y; })
        .Property("z", [](const engine::Vector3& v) { return v.z; });
}

}  // namespace client
