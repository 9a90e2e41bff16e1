#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "fish/controllers/ZQMonsterAniCtrler.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/util/SimpleTween.h"

namespace client {

class NormalMonsterVariationAni;

// The animation controller of every fish on the table: the base's clip
// playback with the fish's idle, hit and death clips from its row, the hit
// cool-down, the death sequence (clip, audio, camera shake, vibration, the
// death tween and the death effect), and the born, disappear and transfer
// scale animations.
class ArcadeMonsterAniCtrler : public ZQSystem::ZQMonsterAniCtrler {
public:
    ArcadeMonsterAniCtrler();
    ~ArcadeMonsterAniCtrler() override;

    void Init(engine::Transform* root, ZQSystem::ZQMonsterUnit* unit) override;
    void Enable() override;
    void Disable() override;
    void RegistEvent() override;
    void UnregistEvent() override;
    void PlayAnimation(const std::string& name, engine::WrapMode wrap, float speed, bool flag = false) override;
    void Update() override;
    void OnAnimationEnd() override;
    void OnAnimationBreak() override;

    void PlayHited(std::int32_t force);

    const std::string& hitClipName() const { return hitClip_; }
    const std::string& deadClipName() const { return deadClip_; }
    float deadMoveDistance() const { return deadMoveDis_; }
    float deadMoveTime() const { return deadMoveTime_; }
    float hitCoolDown() const { return hitCoolDown_; }
    bool hitPlaying() const { return hitPlaying_; }
    bool dying() const { return dying_; }
    // The chair given with the last "ON_FISH_DIE", -1 before.
    std::int32_t killerChair() const { return killerChair_; }
    bool scaleTweenRunning() const { return scaleTween_ != nullptr && scaleTweenOn_; }

private:
    // Calls fn with each controller-bus event this controller hears and its handler.
    void ForEachBusEvent(const std::function<void(const char*, const MyEventHandler&)>& fn);
    void OnTreePlayAni(const engine::ValueList& values);
    void OnPathAni(const engine::ValueList& values);
    void OnOverturn(const engine::ValueList& values);
    void OnFishArrayComeIn(const engine::ValueList& values);
    void OnFishHited(const engine::ValueList& values);
    void OnFishDie(const engine::ValueList& values);
    void OnBornEffect(const engine::ValueList& values);
    void OnDispearEffect(const engine::ValueList& values);
    void OnFishLightning(const engine::ValueList& values);
    void OnStartTransfer(const engine::ValueList& values);
    void StartScaleTween(const engine::Vector3& from, const engine::Vector3& to, float time);
    void DeathEnd();

    std::string hitClip_ = "hitedA";
    std::string deadClip_ = "deadA";
    float deadMoveDis_ = 4;
    float deadMoveTime_ = 0.3f;
    float lastHitEnd_ = 0;
    float hitCoolDown_ = 1;
    bool hitPlaying_ = false;
    std::int32_t killerChair_ = -1;
    std::shared_ptr<SimpleTween::TweenLocalScale> scaleTween_;
    bool scaleTweenOn_ = false;
    engine::Ref<NormalMonsterVariationAni> variation_;
};

}  // namespace client
