#pragma once

#include "combat/hit/BaseBullet.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace client {

// A beam that grows for 0.5 s, then catches every fish along its line once,
// stays until 0.8 s, fades its widths to 0 and goes back to the pool after
// 1 s. It does not register with the hit detector. The beam is the first
// line renderer of the template (two points); its widths are the template's.
class LaserBullet : public BaseBullet {
public:
    enum class State {
        ToTweenBig,
        TweenBiging,
        ToAttack,
        Attacking,
        ToTweenSmall,
        TweenSmalling,
        Recycle,
        Finish
    };
    static constexpr float kLength = 100;
    static constexpr float kHalfWidth = 10;
    static constexpr float kAttackAt = 0.5f;
    static constexpr float kFadeAt = 0.8f;
    static constexpr float kFadeSeconds = 0.19999999f;
    static constexpr float kRecycleAt = 1.0f;

    void Init(const BulletShot& shot) override;
    // Calls the hit report with the beam's fish.
    void OnHit(const TransformList& fish) override;

    State state() const { return state_; }
    engine::LineRenderer* line() const { return line_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Step();

    engine::Ref<engine::LineRenderer> line_;
    float startWidth_ = 0;
    float endWidth_ = 0;
    float angle_ = 0;
    State state_ = State::Finish;
};

}  // namespace client
