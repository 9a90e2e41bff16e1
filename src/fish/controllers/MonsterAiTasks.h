#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/bt/Task.h"
#include "engine/bt/TaskVar.h"
#include "engine/core/Value.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/script/ScriptValue.h"

namespace client {

namespace ZQSystem {
class ZQMonsterUnit;
}

// The fish's own behaviour-tree tasks. A task works on the tree it belongs
// to and on the fish whose object carries that tree; they send events to
// the fish's controllers, wait for their answers, ask the scripts or test
// time. Registered with the task factory by RegisterMonsterAiTasks.
void RegisterMonsterAiTasks();

// Clone through the copy constructor, with the fish of the tree's object.
template <class Derived>
class MonsterTask : public engine::TaskOf<Derived> {
protected:
    // The unit of the MonsterRunner on the tree's object, or none.
    ZQSystem::ZQMonsterUnit* Fish() const;
};

// Sends "ON_PLAY_ANIMATION" (name, loop, speed, pause movement, interruptible).
class PlayAnimation : public MonsterTask<PlayAnimation> {
public:
    engine::TaskVar<std::string> animName;
    engine::TaskVar<bool> isLoop{false};
    engine::TaskVar<float> playSpeed{1.0f};
    engine::TaskVar<bool> faceToCam{false};
    engine::TaskVar<bool> canInterrupt{true};
    engine::TaskStatus OnUpdate() override;

private:
    // One list for every send: the tree ticks it often.
    std::shared_ptr<engine::ValueList> values_;
};

class UpdateAnimState : public MonsterTask<UpdateAnimState> {
public:
    engine::TaskVar<float> playSpeed{1.0f};
    engine::TaskVar<bool> canInterrupt{true};
    engine::TaskStatus OnUpdate() override;
};

class PlayShakeCamera : public MonsterTask<PlayShakeCamera> {
public:
    engine::TaskVar<std::string> shakeKey;
    engine::TaskStatus OnUpdate() override;
};

class PlayAudio : public MonsterTask<PlayAudio> {
public:
    engine::TaskVar<std::string> audioName;
    engine::TaskStatus OnUpdate() override;
};

// Waits for a tree event with one value: Success once it came, Failure
// when aborting, else Running. Heard from waking until the tree ends for good.
template <class Derived>
class TreeEventCondition : public MonsterTask<Derived> {
public:
    engine::TaskVar<bool> isAbort{false};
    engine::TaskOut storedValue1;

    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { received_ = false; }
    void OnBehaviorComplete() override;
    bool received() const { return received_; }

protected:
    virtual const char* EventName() const = 0;
    virtual bool Accepts(const engine::Value& value) const = 0;

private:
    void Heard(const engine::Value& value);
    bool abort_ = false;
    bool received_ = false;
    bool listening_ = false;
};

// The clip named (any clip when the name is unset or empty) has finished.
class OnAnimationFinish : public TreeEventCondition<OnAnimationFinish> {
public:
    engine::TaskVar<std::string> animationName;

protected:
    const char* EventName() const override { return "ON_ANIMATION_FINISH"; }
    bool Accepts(const engine::Value& value) const override;
};

// The fish passed a reach-point event of its path (any, or `pathPoint`).
class OnReachPoint : public TreeEventCondition<OnReachPoint> {
public:
    engine::TaskVar<std::int32_t> pathPoint;

protected:
    const char* EventName() const override { return "OnReachPoint"; }
    bool Accepts(const engine::Value& value) const override;
};

// The movement controller started the path `pathID` ("ON_MOVEMENT_START").
class IsMonsterStartPath : public MonsterTask<IsMonsterStartPath> {
public:
    engine::TaskVar<std::int32_t> pathID;
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { received_ = false; }
    void OnBehaviorComplete() override;

private:
    bool received_ = false;
    bool listening_ = false;
};

class ChangeSpeedFactor : public MonsterTask<ChangeSpeedFactor> {
public:
    engine::TaskVar<float> speedFactor;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    float factor_ = 0;
};

class GetSpeedFactor : public MonsterTask<GetSpeedFactor> {
public:
    engine::TaskOut storedValue1;
    engine::TaskStatus OnUpdate() override;
};

// The named clip of the first animation under the tree's object has played
// `animationTime` seconds.
class IsAnimationArriveTo : public MonsterTask<IsAnimationArriveTo> {
public:
    engine::TaskVar<std::string> animName;
    engine::TaskVar<float> animationTime{0.5f};
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Ref<engine::Object> animation_;
};

class MonsterPlayParticle : public MonsterTask<MonsterPlayParticle> {
public:
    engine::TaskVar<std::int32_t> resId;
    engine::TaskVar<float> duration;
    engine::TaskVar<engine::Vector3> offsetPos;
    engine::TaskVar<std::string> startBoneName;
    engine::TaskVar<bool> bindToBone{true};
    engine::TaskStatus OnUpdate() override;
};

class PlayParticle : public MonsterTask<PlayParticle> {
public:
    engine::TaskVar<std::int32_t> resId;
    engine::TaskVar<float> duration;
    engine::TaskVar<engine::Vector3> localPos;
    engine::TaskStatus OnUpdate() override;
};

class BossCastSkill : public MonsterTask<BossCastSkill> {
public:
    engine::TaskVar<std::int32_t> skillId;
    engine::TaskVar<engine::Vector3> offsetPos;
    engine::TaskVar<std::string> startBoneName;
    engine::TaskStatus OnUpdate() override;
};

// Calls the script function its tree names, with `param1`.
class ExeLuaFun : public MonsterTask<ExeLuaFun> {
public:
    engine::TaskVar<std::string> luaFunName;
    engine::TaskAny param1;
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::ScriptValue fn_;
};

class EnterFishPoolInterval : public MonsterTask<EnterFishPoolInterval> {
public:
    engine::TaskVar<std::int32_t> thresholdHour{2};
    engine::TaskVar<std::int32_t> thresholdMinute{0};
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnReset() override { stored_ = 0; }

private:
    std::int64_t threshold_ = 0;
    std::int32_t stored_ = 0;
};

class ServerTimeDistinguish : public MonsterTask<ServerTimeDistinguish> {
public:
    engine::TaskVar<std::int32_t> downHour{8};
    engine::TaskVar<std::int32_t> upHour{15};
    engine::TaskStatus OnUpdate() override;
    void OnReset() override { stored_ = 0; }

private:
    std::int32_t stored_ = 0;
};

// Succeeds every `timeThreshold` seconds (the first time 1 s early).
class FpTimer : public MonsterTask<FpTimer> {
public:
    engine::TaskVar<float> timeThreshold{15.0f};
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    float seconds_ = 15;
    float elapsed_ = 1;
};

// Succeeds once, when more than `timeThreshold` minutes of server time
// have passed since its tree woke.
class SpentTime : public MonsterTask<SpentTime> {
public:
    engine::TaskVar<std::int32_t> timeThreshold{1};
    void OnAwake() override;
    engine::TaskStatus OnUpdate() override;

private:
    std::int64_t start_ = 0;
    bool succeeded_ = false;
};

class MonsterMoveTowards : public MonsterTask<MonsterMoveTowards> {
public:
    engine::TaskVar<float> speed;
    engine::TaskVar<float> arriveDistance;
    engine::TaskVar<bool> lookAtTarget{false};
    engine::TaskVar<bool> isSameZ{false};
    engine::TaskVar<float> maxLookAtRotationDelta;
    engine::TaskVar<engine::Vector3> offsetPos;
    engine::TaskVar<std::int32_t> startIndex{1};
    engine::TaskVar<std::int32_t> posID;
    engine::TaskVar<bool> isCancelOrientation{false};
    engine::TaskOut targetPosOut;
    engine::Vector3 targetPos;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

class RotateTo : public MonsterTask<RotateTo> {
public:
    engine::TaskVar<float> rotationEpsilon{0.5f};
    engine::TaskVar<float> maxLookAtRotationDelta{1.0f};
    engine::TaskVar<std::int32_t> posID;
    engine::TaskVar<std::int32_t> startIndex{1};
    engine::TaskVar<engine::Vector3> offsetPos;
    engine::TaskVar<bool> isSameZ{false};
    engine::Quaternion targetRation;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

class ShowStateUi : public MonsterTask<ShowStateUi> {
public:
    engine::TaskVar<std::int32_t> resId;
    engine::TaskVar<std::string> sprName;
    engine::TaskVar<float> duration;
    engine::TaskVar<engine::Vector3> localPos;
    engine::TaskVar<std::function<void(engine::Object*)>> cb;
    engine::TaskStatus OnUpdate() override;
};

class ShowChildObject : public MonsterTask<ShowChildObject> {
public:
    static constexpr const char* kDelayTag = "AITASK_SHOWCHILDOBJECT_DELAYSHOWORHIDE";
    engine::TaskVar<std::string> childName;
    engine::TaskVar<bool> isShow{true};
    engine::TaskVar<bool> needDelayHide{false};
    engine::TaskVar<float> delaySec;
    engine::TaskStatus OnUpdate() override;
};

}  // namespace client
