#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animation.h"
#include "fish/controllers/MonsterDeathTween.h"

namespace client {

// A model's clip player for the scripts: plays a clip, then a next clip,
// calls back once when the clip played has ended, and plays the death tween
// of MonsterDeathTween (in place, or pushed along a hit direction).
// Template type name "AnimCtrl" with "deadMoveDis" and "deadMoveTime".
class AnimCtrl : public engine::Behaviour {
public:
    using OnCallBack = std::function<void(AnimCtrl*)>;

    AnimCtrl() = default;
    // A copied model keeps the settings; clips, callbacks and the death stay behind.
    AnimCtrl(const AnimCtrl& o)
        : engine::Behaviour(o), deadMoveDis(o.deadMoveDis), deadMoveTime(o.deadMoveTime) {}

    engine::Ref<engine::Animation> m_Ani;
    float deadMoveDis = 4;
    float deadMoveTime = 0.3f;

    void Init() { dying_ = false; }
    void PlayIdle(const std::string& clip);
    void PlayAnim(const std::string& clip, float speed, OnCallBack onEnd, const std::string& next);
    bool IsPlaying(const std::string& clip) const;
    void PlayNormalDeath(std::int32_t deadScale, float deathTime, MultiFishRotate rotate, OnCallBack onDeath);
    void PlayDeath(std::int32_t deadScale, float deathTime, MultiFishRotate rotate,
                   const engine::Vector3& direction, OnCallBack onDeath);

    bool dying() const { return dying_; }
    const std::string& nextClip() const { return next_; }
    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    void Die(std::int32_t deadScale, float deathTime, MultiFishRotate rotate,
             const engine::Vector3& direction, float distance, float moveTime, OnCallBack onDeath);

    OnCallBack onEnd_;
    OnCallBack onDeath_;
    std::string played_;
    std::string next_;
    std::unique_ptr<MonsterDeathTween> deathTween_;
    bool dying_ = false;
};

}  // namespace client
