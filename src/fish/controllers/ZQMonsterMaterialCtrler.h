#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace client::ZQSystem {

class ZQMonsterUnit;

// The base of a fish's material controller (hit flashes, fades): the fish's
// renderer and the material it shares with the other fish of its kind.
class ZQMonsterMaterialCtrler {
public:
    virtual ~ZQMonsterMaterialCtrler() = default;

    // The first skinned mesh renderer under the root, else the first mesh
    // renderer; without one the error "MonsterMaterialCtrler Render is null!"
    // and the fish shows no effects.
    virtual void Init(engine::Transform* root, ZQMonsterUnit* unit);
    // The shared material goes back on the renderer.
    virtual void Enable();
    virtual void Disable() {}
    virtual void RegistEvent() {}
    virtual void UnregistEvent() {}
    virtual void Update() {}

    engine::Renderer* renderer() const { return renderer_.Get(); }
    const std::shared_ptr<engine::Material>& sharedMaterial() const { return sharedMat_; }
    // The fish's private copy, made when its first effect starts.
    const std::shared_ptr<engine::Material>& effectMaterial() const { return effectMat_; }

protected:
    void RestoreShared();
    // The private copy, put on the renderer (made on first use); null without a renderer.
    engine::Material* TakeEffectMaterial();

    ZQMonsterUnit* unit_ = nullptr;
    engine::Ref<engine::Renderer> renderer_;
    std::shared_ptr<engine::Material> effectMat_;
    std::shared_ptr<engine::Material> sharedMat_;
};

}  // namespace client::ZQSystem
