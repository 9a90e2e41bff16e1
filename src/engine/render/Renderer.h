#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// A renderer stand-in: its materials and sorting order. Nothing is drawn.
//
// `material()` is this renderer's own copy of its first material, made on
// first access, so that changing it (render queue, colours) leaves other
// renderers that share the original alone; `sharedMaterial()` is the
// material as assigned.
class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;

    // Enabled on an active object whose position some enabled camera sees
    // (inside its view and clip planes, its layer in the camera's mask).
    bool isVisible() const;

    Material* sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // Null when the renderer has no material.
    Material* material();
    void SetMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownsFirst_ = false;
};

class MeshRenderer : public Renderer {};

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    // Whether the pose is kept up while no camera sees the renderer.
    bool updateWhenOffscreen = false;

    // Writes the current pose into `mesh`: the shared mesh's geometry and
    // the pose the nearest Animation of this object or above last sampled.
    void BakeMesh(Mesh& mesh) const;
};

class ParticleSystemRenderer : public Renderer {};

// A line through points (world space unless useWorldSpace is off), its width
// going from startWidth to endWidth along it. Template type name
// "LineRenderer" with "positions", "startWidth", "endWidth", "useWorldSpace".
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPosition(int index, const Vector3& p) {
        if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
    }
};

// The mesh a mesh renderer shows.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& o);
    std::shared_ptr<Mesh> sharedMesh;
    // This filter's own copy of its mesh, made on first access (null without one).
    Mesh* mesh();

private:
    bool ownsMesh_ = false;
};

// Registers "MeshRenderer", "SkinnedMeshRenderer", "ParticleSystemRenderer",
// "MeshFilter", "ParticleSystem" (each renderer with "sortingOrder"),
// "Animation" and "SphereCollider".
void RegisterRenderComponents();

}  // namespace engine
