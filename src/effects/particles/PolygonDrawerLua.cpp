/*
 * Exposes PolygonDrawer to Lua: a script sets the material and the corner transforms, then calls
 * Draw, since assigning either property only stores it and leaves the present mesh as it was.
 */
#include <memory>
#include <vector>

#include "effects/particles/PolygonTriangulator.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts place the corners, give the material and draw the mesh.
void RegisterPolygonDrawerLua(engine::LuaState& state) {
    using engine::Transform;
    engine::LuaClass<PolygonDrawer>(state, "PolygonDrawer")
        .Method("Draw", &PolygonDrawer::Draw)
        .Property(
            "material", [](PolygonDrawer& d) { return d.material; },
            [](PolygonDrawer& d, std::shared_ptr<engine::Material> m) { d.material = std::move(m); })
        .Property(
            "vertices",
            [](PolygonDrawer& d) {
                std::vector<Transform*> out;
                // One entry per stored reference, in order, so positions in the script's list
                // match those in vertices.
                for (const auto& v : d.vertices) out.push_back(v.Get());
                return out;
            },
            [](PolygonDrawer& d, std::vector<Transform*> corners) {
                d.vertices.assign(corners.begin(), corners.end());
            });
}

}  // namespace client
