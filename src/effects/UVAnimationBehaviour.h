#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace engine {
class SceneObject;
}

namespace client {

// Scrolls a texture: each frame the offset steps by 0.1 and starts again at
// 0.1 once it reaches 1. The material is the shared material of a renderer on
// the same object, taken when the component is added; without one nothing
// scrolls.
class UVAnimationBehaviour : public engine::Behaviour {
public:
    // The object's component, added when it has none; null for no object.
    static UVAnimationBehaviour* GetOrAdd(engine::SceneObject* object);

    std::shared_ptr<engine::Material> material;
    float offset = 0.1f;

    // A copied effect scrolls too (the copy takes its own renderer's
    // material when it wakes).
    std::unique_ptr<engine::Component> Clone() const override {
        auto copy = std::make_unique<UVAnimationBehaviour>();
        copy->offset = offset;
        return copy;
    }

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
