#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animation;
class SceneObject;
class SkinnedMeshRenderer;
}  // namespace engine

namespace client {

// Plays a cannon model's clips ("fire", "idleA", "idleB", "show_B", each
// may be missing) and tints it while a skill is loaded. Attached by the
// scripts; lives as long as the model. Main thread only.
class WeaponAni : public engine::Behaviour {
public:
    static constexpr float kFireSpeed = 1.7f;

    // Attaches one to the model; none for no model.
    static WeaponAni* AddWeaponAni(engine::SceneObject* model);

    void PlayChangeGunAni();
    void PlayFireAni();
    void PlayShowAni();
    // Skill colour on: the skill colour and change value of the resource row
    // of the chair's avatar at multiple 1; off: as Change2NormalColor.
    void ChangeWeaponColor(std::int32_t chairId, bool skillColor);
    // White, change value 0.
    void Change2NormalColor(std::int32_t chairId);

    engine::Animation* animation() const { return anim_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    // Rewinds the clip and plays it; false when the model lacks it.
    bool PlayFromStart(const char* clip, float speed = 0);

    engine::Ref<engine::Animation> anim_;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> renderers_;
};

}  // namespace client
