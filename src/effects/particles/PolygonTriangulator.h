#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace client {

// Ear clipping of a simple polygon into triangles.
class PolygonTriangulator {
public:
    explicit PolygonTriangulator(std::vector<engine::Vector2> points) : points(std::move(points)) {}
    // Three indices per triangle; what was found so far for a polygon that is not simple.
    std::vector<int> Triangulate() const;
    // Signed area, positive counter-clockwise with y up.
    float Area() const;
    std::vector<engine::Vector2> points;

private:
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
};

// A flat mesh through marker objects' local positions.
class PolygonDrawer : public engine::Behaviour {
public:
    static void RegisterType();
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Ref<engine::Transform>> vertices;
    // Rebuilds the mesh; the previous one is released.
    void Draw();
    const std::shared_ptr<engine::Mesh>& mesh() const { return mesh_; }

protected:
    void Start() override { Draw(); }

private:
    std::shared_ptr<engine::Mesh> mesh_;
};

}  // namespace client
