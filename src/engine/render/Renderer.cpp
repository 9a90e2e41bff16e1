/*
 * Gives renderers and mesh filters a private material or mesh on first write access, and registers
 * the render component types with their serialised fields. A flag beside the pointer says whether
 * the object it holds is already private; the shared setters clear the flag, so the next
 * material() call clones again. RendererFields supplies the field list common to the renderer
 * types and loads materials through the same shared setter.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SphereCollider.h"

namespace engine {

// A copy shares the original's materials; its own copy is made on its
// first material() access.
Renderer::Renderer(const Renderer& o)
    : Behaviour(o), sortingOrder(o.sortingOrder), materials_(o.materials_) {}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_[0] = std::move(m);
    // The slot may now hold a material that others use, so a clone made earlier no longer counts.
    ownsFirst_ = false;
}

Material* Renderer::material() {
    if (materials_.empty() || !materials_[0]) return nullptr;
    if (!ownsFirst_) {
        // The clone takes the place of slot 0, so sharedMaterial() returns it too from here on;
        // later slots stay shared.
        materials_[0] = std::make_shared<Material>(*materials_[0]);
        ownsFirst_ = true;
    }
    return materials_[0].get();
}

void Renderer::SetMaterial(std::shared_ptr<Material> m) {
    SetSharedMaterial(std::move(m));
    // Must follow SetSharedMaterial, which clears the flag. The given material now counts as
    // private, and material() hands it out without cloning.
    ownsFirst_ = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) {
    materials_ = std::move(m);
    ownsFirst_ = false;
}

// ownsMesh_ stays false in the copy, so its first mesh() call clones even when the original
// already had a mesh of its own.
MeshFilter::MeshFilter(const MeshFilter& o) : Component(o), sharedMesh(o.sharedMesh) {}

Mesh* MeshFilter::mesh() {
    if (!sharedMesh) return nullptr;
    if (!ownsMesh_) {
        sharedMesh = std::make_shared<Mesh>(*sharedMesh);
        ownsMesh_ = true;
    }
    return sharedMesh.get();
}

namespace {
template <class R>
void RendererFields(FieldList<R>& f) {
    // The member belongs to Renderer, so its pointer is cast to one of R, the type this field list
    // describes.
    f.Field("sortingOrder", static_cast<int R::*>(&Renderer::sortingOrder));
    // The materials as assigned: set through the renderer so that its own
    // copy is made afresh.
    FieldInfo m;
    m.name = "materials";
    m.type = "array<material>";
    m.read = [](void* o, const nlohmann::json& v, FieldReadContext& ctx) {
        std::vector<std::shared_ptr<Material>> list;
        FieldCodec<std::vector<std::shared_ptr<Material>>>::Read(list, v, ctx);
        static_cast<R*>(o)->SetSharedMaterials(std::move(list));
    };
    // Writes what the slots hold now: after a material() call the first entry is the private
    // clone.
    m.write = [](const void* o, const SceneObject* root) {
        return FieldCodec<std::vector<std::shared_ptr<Material>>>::Write(
            static_cast<const R*>(o)->sharedMaterials(), root);
    };
    f.fields().push_back(std::move(m));
}
}  // namespace

void RegisterRenderComponents() {
    BoxCollider2D::RegisterType();
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer", RendererFields<MeshRenderer>);
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                                     RendererFields<SkinnedMeshRenderer>);
    ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer",
                                                        RendererFields<ParticleSystemRenderer>);
    ComponentRegistry::Register<LineRenderer>("LineRenderer", [](FieldList<LineRenderer>& f) {
        // Adds the common renderer fields to the same list before the line's own.
        RendererFields(f);
        f.Field("positions", &LineRenderer::positions)
            .Field("startWidth", &LineRenderer::startWidth)
            .Field("endWidth", &LineRenderer::endWidth)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace);
    });
    BoxCollider::RegisterType();
    ComponentRegistry::Register<MeshFilter>("MeshFilter");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem", [](FieldList<ParticleSystem>& f) {
        f.Field("startSize", &ParticleSystem::startSize)
            .Field("startSpeed", &ParticleSystem::startSpeed)
            .Field("startLifetime", &ParticleSystem::startLifetime)
            .Field("maxParticles", &ParticleSystem::maxParticles)
            .Field("duration", &ParticleSystem::duration)
            .Field("loop", &ParticleSystem::loop)
            .Field("playOnAwake", &ParticleSystem::playOnAwake);
    });
    Animation::RegisterType();
    Animator::RegisterType();
    SphereCollider::RegisterType();
}

}  // namespace engine
