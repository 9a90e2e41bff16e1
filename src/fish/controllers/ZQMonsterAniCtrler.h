#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bt/TreeEventHandler.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Value.h"
#include "engine/render/Animation.h"

namespace client {

class MovementPause;
class MultiFishComp;
class MonsterDeathTween;
class MonsterAnimBaker;
class PathEventData;

namespace ZQSystem {

class ZQMonsterUnit;

// The base of a fish's animation controller. It plays the model's named
// clips (through the group component when the model is a group of fish),
// times the clips that do not loop itself and tells the fish's tree when
// one ends ("ON_ANIMATION_FINISH"), and turns the tree's animation events
// and the path's animation events into plays. While a path event holds the
// fish still ("StopAndPlayAni", "StandForSomeTime") it decides when the
// fish may move again and raises "CHANGE_SPEED_FACTOR" (1, resumeRate).
// Faults are logged; nothing is thrown out of a handler.
class ZQMonsterAniCtrler {
public:
    ZQMonsterAniCtrler();
    virtual ~ZQMonsterAniCtrler();

    void SetMoveSwitch(MovementPause* moveSwitch) { moveSwitch_ = moveSwitch; }
    MovementPause* moveSwitch() const { return moveSwitch_; }

    virtual void Init(engine::Transform* root, ZQMonsterUnit* unit);
    virtual void Enable() { interruptible_ = true; }
    virtual void Disable();
    virtual void RegistEvent();
    virtual void UnregistEvent();
    virtual void Update();
    virtual void ReleasePathEvent();
    virtual void OnAnimationEnd();
    virtual void OnAnimationBreak() { ReleasePathEvent(); }
    virtual void PlayDefaultAnimation();
    virtual void SetAnimationSpeed(float speed);
    virtual void PlayAnimation(const std::string& name, engine::WrapMode wrap, float speed, bool flag = false);
    virtual void PlayAnimMeshBaker(const std::string& name, engine::WrapMode wrap);
    virtual void OnPathPlayAni(const std::shared_ptr<PathEventData>& e);
    virtual void OnChangeAniSpeedFactor(const engine::ValueList& values);
    virtual void OnPlayAnimation(const engine::ValueList& values);
    virtual void OnUpdateAnimState(const engine::ValueList& values);
    virtual void OnPlayShakeCamera(const engine::ValueList& values);

    // The group's state of that name (its first member's), else the clip
    // animation's, else none.
    engine::AnimationState* GetAnimationState(const std::string& name) const;
    void CrossFade(const std::string& name, float fadeTime);
    void OnPathAniEvent(const engine::ValueList& values);
    void OnReachOverturnPoint(const engine::ValueList& values);
    void OnStandTimeUp();

    // ---- State, for the unit, the tasks and tests.
    const std::string& defaultClipName() const { return defaultClip_; }
    const std::string& currentClipName() const { return curClipName_; }
    // The playing state, or none.
    engine::AnimationState* currentState() const;
    engine::Animation* legacyAnimation() const { return legacyAnim_.Get(); }
    MultiFishComp* multiFishComp() const;
    bool interruptible() const { return interruptible_; }
    bool timing() const { return timing_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    float speed() const { return speed_; }
    engine::WrapMode wrapMode() const { return wrap_; }
    float standTimeLeft() const { return standTimeLeft_; }
    const std::shared_ptr<PathEventData>& pendingPathEvent() const { return pending_; }

protected:
    // The unit's baked-mesh animator, or none.
    MonsterAnimBaker* Baker() const;
    // The unit's configuration id, 0 without a unit.
    int UnitId() const;
    // "CHANGE_SPEED_FACTOR" (1, rate) on the unit's bus.
    void Resume(float resumeRate);
    // A tree-event handler that hears the event whatever number of values
    // it comes with (a single list value stands for its members).
    void RegistTreeEvent(const std::string& name, std::function<void(const engine::ValueList&)> fn);
    void UnregistTreeEvent(const std::string& name);

    ZQMonsterUnit* unit_ = nullptr;
    engine::Ref<engine::Transform> root_;
    MovementPause* moveSwitch_ = nullptr;

    std::string defaultClip_ = "idleA";
    engine::Ref<engine::Animation> legacyAnim_;
    engine::Ref<engine::Object> multi_;
    std::string curState_;
    std::string prevState_;
    float speed_ = 1;
    engine::WrapMode wrap_ = engine::WrapMode::Default;
    bool timing_ = false;
    std::string curClipName_;
    float duration_ = 1;
    float elapsed_ = 0;
    float weight_ = 0;
    float weightRate_ = 0;
    std::unique_ptr<MonsterDeathTween> deathTween_;
    bool dying_ = false;
    std::shared_ptr<PathEventData> pending_;
    std::function<void()> standCb_;
    float standTimeLeft_ = 0;
    bool interruptible_ = true;
};

}  // namespace ZQSystem
}  // namespace client
