#pragma once

#include <memory>

#include "combat/fire/BaseSkill.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace client {

// A straight beam across the pool; it catches once, then, when its time is
// up, fades out frame by frame and ends.
class SkillLaser : public BaseSkill {
public:
    static constexpr float kPi = 3.1415927f;

    SkillLaser() { bulletType = -2; }
    void Fire() override;
    void PlayBulletEffect(float seconds) override { BaseSkill::PlayBulletEffect(seconds + 0.4f); }
    void Catch() override;
    void OnTimeOut() override;
    engine::Transform* GetTransform() override;

    engine::SceneObject* beam() const { return beam_.Get(); }
    engine::LineRenderer* line() const { return line_.Get(); }
    float fade() const { return fade_; }
    // The beam line's own material, whose tint fades; null without a line.
    engine::Material* Material() const;
    bool fading() const { return fading_; }

protected:
    void Update() override;

private:
    engine::Ref<engine::SceneObject> beam_;
    engine::Ref<engine::LineRenderer> line_;
    float fade_ = 0;
    bool fading_ = false;
};

}  // namespace client
