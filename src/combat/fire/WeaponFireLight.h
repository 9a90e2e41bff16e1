#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"

namespace engine {
class Material;
class SceneObject;
}  // namespace engine

namespace client {

// Flashes a cannon model when its chair fires ("REQ_MAKE_BULLET" of that
// chair): the shader value "_AniChange" at 0.4 for 0.16 s. Attached by the
// scripts; main thread only.
class WeaponFireLight : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.16f;
    static constexpr float kFlashValue = 0.4f;

    // Attaches one to the model for the chair; "_Color" becomes white.
    static WeaponFireLight* AddWeaponFireLight(engine::SceneObject* model, std::int32_t chair);

    std::int32_t chairId = -1;
    float timer() const { return timer_; }
    engine::Material* material() const { return material_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMakeBullet(const engine::ValueList& args);
    engine::Material* material_ = nullptr;
    float timer_ = 0;
};

}  // namespace client
