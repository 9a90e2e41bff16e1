/*
 * Behaviour-tree tasks through which a fish's tree acts on the fish and reacts to it. The senders
 * pass their variables on as tree events and succeed at once, whether or not anything listens. The
 * waiting tasks subscribe in OnAwake, note a matching event in a flag and report it from OnUpdate,
 * so the event may come between two ticks. The timers and movers keep what they measure against
 * from OnStart or OnAwake and compare with it on each update. Standard exceptions from script
 * calls are caught and logged here, so they do not reach the tree. RegisterMonsterAiTasks ties the
 * classes and their variables to the strings of the task factory.
 */
#include "fish/controllers/MonsterAiTasks.h"

#include <cmath>
#include <exception>

#include "effects/particles/ParticleManager.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskFactory.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "fish/controllers/BehaviorTreeUtil.h"
#include "fish/paths/MovementCtrler.h"
#include "fish/paths/PathEventData.h"
#include "fish/world/MonsterRunner.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/ServerClock.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/FindUtil.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "engine/script/LuaState.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"

namespace client {

using engine::TaskStatus;
using engine::Value;
using engine::ValueList;
using engine::Vector3;

// The body stands in this file, not in the header, so a task defined elsewhere could not link
// against it. The unit is looked up afresh on each call, and callers must expect null when the
// tree has no object, the object has no runner or the runner has no monster.
template <class Derived>
ZQSystem::ZQMonsterUnit* MonsterTask<Derived>::Fish() const {
    engine::SceneObject* go = this->gameObject();
    auto* runner = go ? go->template GetComponent<MonsterRunner>() : nullptr;
    return runner ? runner->monster : nullptr;
}

namespace {

engine::Transform* NodeOf(const engine::Task& task) {
    engine::SceneObject* go = task.gameObject();
    return go ? &go->transform() : nullptr;
}

// The first result of a script function, logged and treated as none when it fails.
std::optional<Value> FirstResult(const std::string& function, const ValueList& args = {}) {
    try {
        auto results = LuaCallHelper::CallLuaFunction(function, args);
        // A call that returns nothing ends like a failed one, with no value, but without a log
        // line.
        if (results && !results->empty()) return results->front();
    } catch (const std::exception& e) {
        GameLogger::LogError(function + " failed: " + e.what());
    }
    return std::nullopt;
}

// The target point of kind `posID` for a tree's node; kind 6 on a fish is
// its current path position.
Vector3 TargetPoint(ZQSystem::ZQMonsterUnit* fish, engine::Transform* node, int posID, bool sameZ, int startIndex) {
    if (posID == 6 && fish && fish->moveCtrler() && fish->moveCtrler()->currentMovement())
        return fish->moveCtrler()->currentMovement()->GetPosition();
    // Also reached for kind 6 when the fish has no current movement; the general lookup then
    // decides what that kind gives.
    try {
        return EngineUtils::GetTargetPos(posID, sameZ, node, startIndex);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("MonsterAiTask target point: ") + e.what());
        // The node's own position stands in for a point that could not be found, so a move without
        // an offset gets its own starting place as target.
        return node ? node->position() : Vector3::zero;
    }
}

// A position as the scripts take one: a table with x, y and z.
Value VectorValue(const Vector3& v) {
    engine::LuaState* state = LuaCallHelper::state();
    // Without a script state no table can be made, so the vector travels as a native value
    // instead.
    if (!state) return Value::Native(std::make_shared<Vector3>(v));
    engine::ScriptValue t = state->NewTable(0, 3);
    t.Set("x", Value(v.x));
    t.Set("y", Value(v.y));
    t.Set("z", Value(v.z));
    return t.ToValue();
}

}  // namespace

// ---- Events to the controllers

TaskStatus PlayAnimation::OnUpdate() {
    // The list is made on the first send and its five slots are overwritten on each later one. The
    // event carries the pointer, so a handler has to read the values while it handles the event; a
    // list it kept would show the next send's values. The slot order is part of the event's
    // contract.
    if (!values_) values_ = std::make_shared<ValueList>(5);
    ValueList& v = *values_;
    v[0] = Value(animName.Or(*this, std::string()));
    v[1] = Value(isLoop.Or(*this, false));
    v[2] = Value(playSpeed.Or(*this, 1.0f));
    v[3] = Value(faceToCam.Or(*this, false));
    v[4] = Value(canInterrupt.Or(*this, true));
    // Sent every tick of a looping tree: the name is made once.
    static const std::string kEvent = "ON_PLAY_ANIMATION";
    if (engine::BehaviorTree* tree = Owner()) tree->SendEvent(kEvent, Value::Native(values_));
    return TaskStatus::Success;
}

TaskStatus UpdateAnimState::OnUpdate() {
    const float speed = playSpeed.Or(*this, 1.0f);
    const bool interrupt = canInterrupt.Or(*this, true);
    GameLogger::Log("UpdateAnimState playSpeed: " + Value(speed).ToString() +
                    ", canInterrupt: " + Value(interrupt).ToString());
    // Here the speed and the flag travel as two separate event values, unlike ON_PLAY_ANIMATION
    // with its single list, so handlers of the two events take different arguments.
    if (engine::BehaviorTree* tree = Owner()) tree->SendEvent("ON_UPDATE_ANIM_STATE", Value(speed), Value(interrupt));
    return TaskStatus::Success;
}

TaskStatus PlayShakeCamera::OnUpdate() {
    const std::string key = shakeKey.Or(*this, std::string());
    GameLogger::Log("PlayShakeCamera shakeKey: " + key);
    if (engine::BehaviorTree* tree = Owner()) tree->SendEvent("ON_PLAY_SHAKE_CAMERA", Value(key));
    return TaskStatus::Success;
}

TaskStatus PlayAudio::OnUpdate() {
    if (engine::BehaviorTree* tree = Owner())
        tree->SendEvent("ON_PLAY_AUDIO", Value(audioName.Or(*this, std::string())));
    return TaskStatus::Success;
}

// ---- Waiting for tree events

template <class Derived>
void TreeEventCondition<Derived>::OnAwake() {
    // Read once on waking: a later change of the variable behind isAbort does not alter how this
    // task waits.
    abort_ = isAbort.Or(*this, false);
    engine::BehaviorTree* tree = this->Owner();
    if (!tree) return;
    // The handler captures this task, so the registration must not outlive it; OnBehaviorComplete
    // takes it back with the same owner and name.
    tree->RegisterEvent(EventName(), {this, EventName(), [this](const Value& v) { Heard(v); }});
    listening_ = true;
}

template <class Derived>
void TreeEventCondition<Derived>::OnBehaviorComplete() {
    // Only a tree that ends for good stops listening: a restarted tree is
    // not woken again, so its tasks keep their handlers.
    engine::BehaviorTree* tree = this->Owner();
    if (!tree || !listening_) return;
    // Function objects cannot be compared, so the owner and the name identify the handler to
    // remove, and the empty lambda only fills the third place.
    tree->UnregisterEvent(EventName(), {this, EventName(), [](const Value&) {}});
    listening_ = false;
}

template <class Derived>
void TreeEventCondition<Derived>::Heard(const Value& value) {
    // An event that does not match leaves an earlier match standing. The flag is set even while
    // the task is not running, so an event heard before its turn makes the next OnUpdate succeed;
    // OnEnd clears it.
    if (!Accepts(value)) return;
    received_ = true;
    if (storedValue1.IsSet()) storedValue1.Store(*this, value);
}

template <class Derived>
TaskStatus TreeEventCondition<Derived>::OnUpdate() {
    if (received_) return TaskStatus::Success;
    // With abort the task never waits: it fails on any tick before which no matching event was
    // heard. Without it the task stays Running until one comes.
    return abort_ ? TaskStatus::Failure : TaskStatus::Running;
}

// The template's bodies are in this file, so these two lines instantiate them for every other file
// that uses the classes through the header. A further condition used outside this file needs its
// own line.
template class TreeEventCondition<OnAnimationFinish>;
template class TreeEventCondition<OnReachPoint>;

bool OnAnimationFinish::Accepts(const Value& value) const {
    const std::string* wanted = animationName.Get(*this);
    // The comparison is on the value's text and must match exactly, including upper and lower
    // case.
    return !wanted || wanted->empty() || value.ToString() == *wanted;
}

bool OnReachPoint::Accepts(const Value& value) const {
    const std::int32_t* point = pathPoint.Get(*this);
    if (!point) return true;
    auto e = value.AsNative<PathEventData>();
    const auto* reach = e ? e->As<ReachPointEvent>() : nullptr;
    // Only a reach-point event with another number is turned down. With pathPoint 3, a reach of 4
    // is ignored and a reach of 3 accepted; a payload that is no reach-point event is accepted
    // too.
    return !reach || reach->pointValue == *point;
}

void IsMonsterStartPath::OnAwake() {
    engine::BehaviorTree* tree = Owner();
    if (!tree) return;
    tree->RegisterEvent("ON_MOVEMENT_START", {this, "ON_MOVEMENT_START", [this](const Value& v) {
                                                  // Assigns the flag instead of only raising it, so
                                                  // the latest start counts: if path 7 is wanted and 7
                                                  // then 9 start before the next tick, the flag is
                                                  // false again. pathID is read when the event
                                                  // arrives, and an unset one stands for path 0.
                                                  received_ = v.IsNumber() && v.AsInt() == pathID.Or(*this, 0);
                                              }});
    listening_ = true;
}

void IsMonsterStartPath::OnBehaviorComplete() {
    engine::BehaviorTree* tree = Owner();
    if (!tree || !listening_) return;
    tree->UnregisterEvent("ON_MOVEMENT_START", {this, "ON_MOVEMENT_START", [](const Value&) {}});
    listening_ = false;
}

TaskStatus IsMonsterStartPath::OnUpdate() {
    // Never Running: this task is a test of the moment, so a tree that wants to wait for the path
    // has to ask again.
    return received_ ? TaskStatus::Success : TaskStatus::Failure;
}

// ---- Speed

void ChangeSpeedFactor::OnStart() {
    // The factor is fixed for the whole run of the task, and an unset variable gives 0, not the
    // neutral 1.
    factor_ = speedFactor.Or(*this, 0.0f);
}

TaskStatus ChangeSpeedFactor::OnUpdate() {
    static const std::string kEvent = "ON_CHANGE_SPEED_FACTOR";
    if (engine::BehaviorTree* tree = Owner()) tree->SendEvent(kEvent, Value(factor_));
    return TaskStatus::Success;
}

TaskStatus GetSpeedFactor::OnUpdate() {
    ZQSystem::ZQMonsterUnit* fish = Fish();
    // Without a fish or its movement controller the task still succeeds and the output variable
    // keeps its old value, so success alone does not prove a fresh reading.
    if (fish && fish->moveCtrler() && storedValue1.IsSet())
        storedValue1.Store(*this, Value(fish->moveCtrler()->speedFactor()));
    return TaskStatus::Success;
}

// ---- Clips

void IsAnimationArriveTo::OnStart() {
    // Dropped first, so that a run which finds no animation does not go on with the one of an
    // earlier run.
    animation_.Reset();
    engine::SceneObject* go = gameObject();
    if (!go) return;
    auto found = go->GetComponentsInChildren<engine::Animation>(true);
    if (!found.empty()) animation_ = engine::Ref<engine::Object>(found.front());
}

TaskStatus IsAnimationArriveTo::OnUpdate() {
    // The handle is resolved on each tick because the animation may be destroyed while the task is
    // running; the task then fails with a warning.
    auto* anim = dynamic_cast<engine::Animation*>(animation_.Get());
    if (!anim) {
        GameLogger::LogWarning("Animation is null");
        return TaskStatus::Failure;
    }
    const std::string* name = animName.Get(*this);
    if (!name || name->empty()) {
        GameLogger::LogWarning("animName is null");
        return TaskStatus::Failure;
    }
    engine::AnimationState* state = anim->GetState(*name);
    if (!state) {
        GameLogger::LogWarning("state is null");
        return TaskStatus::Failure;
    }
    // Reaching the time exactly is enough: with the default 0.5, a clip at 0.4 s keeps the task
    // Running and one at 0.5 s ends it.
    return state->time >= animationTime.Or(*this, 0.5f) ? TaskStatus::Success : TaskStatus::Running;
}

// ---- Effects

TaskStatus MonsterPlayParticle::OnUpdate() {
    engine::SceneObject* go = gameObject();
    const std::string boneName = startBoneName.Or(*this, std::string());
    engine::SceneObject* bone = go && !boneName.empty() ? FindUtil::FindNamedObject(go, boneName) : nullptr;
    const bool bind = bindToBone.Or(*this, true);
    // Three placements follow from this. A bone with bindToBone becomes the parent and carries the
    // effect along. A bone without it only gives the starting place. With no bone, whether unnamed
    // or not found, the effect is played without a parent, even if bindToBone is set.
    engine::SceneObject* parent = bind ? bone : nullptr;
    const std::int32_t id = resId.Or(*this, 0);
    const float life = duration.Or(*this, -1.0f);
    engine::SceneObject* effect = parent ? ParticleManager::instance().PlayParticle(id, parent, life)
                                         : ParticleManager::instance().PlayParticle(id, life);
    // An effect that could not be played does not hold up the tree.
    if (!effect) return TaskStatus::Success;
    const Vector3 offset = offsetPos.Or(*this, Vector3::zero);
    engine::Transform& t = effect->transform();
    if (parent) {
        t.SetLocalPosition(offset);
    } else if (bone) {
        // The bone's world position has to be set first, since the offset is then added to the
        // local position that results from it. The effect does not follow the bone afterwards.
        t.SetPosition(bone->transform().position());
        t.SetLocalPosition(t.localPosition() + offset);
    } else {
        t.SetLocalPosition(offset);
    }
    return TaskStatus::Success;
}

TaskStatus PlayParticle::OnUpdate() {
    // The parent comes from the tree variable "HIPS". If it is absent or holds no scene object,
    // the effect is played without a parent, and localPos is then not relative to the fish.
    engine::SceneObject* parent = nullptr;
    if (engine::BehaviorTree* tree = Owner())
        if (const auto* hips = tree->variables().GetValue<engine::Ref<engine::Object>>("HIPS"))
            parent = BehaviorTreeUtil::SceneObjectOf(hips->Get());
    const std::int32_t id = resId.Or(*this, 0);
    const float life = duration.Or(*this, -1.0f);
    engine::SceneObject* effect = parent ? ParticleManager::instance().PlayParticle(id, parent, life)
                                         : ParticleManager::instance().PlayParticle(id, life);
    if (effect) effect->transform().SetLocalPosition(localPos.Or(*this, Vector3::zero));
    return TaskStatus::Success;
}

TaskStatus ShowStateUi::OnUpdate() {
    auto root = BehaviorTreeUtil::GetVariableValue<engine::Ref<engine::Object>>(Owner(), "UI_ROOT");
    engine::SceneObject* node = root ? BehaviorTreeUtil::SceneObjectOf(root->Get()) : nullptr;
    // Checked before anything is instantiated, so a tree without UI_ROOT leaves no stray object
    // behind.
    if (!node) return TaskStatus::Success;
    engine::SceneObject* ui = ResourceManager::instance().InstantiateSceneObject(resId.Or(*this, 0));
    if (!ui) return TaskStatus::Success;
    EngineUtils::AdjustPanelDepth(ui, 0);
    // Attached before the position is set, so that localPos is measured from the UI root.
    ui->SetParent(node, false);
    const std::string spr = sprName.Or(*this, std::string());
    if (!spr.empty())
        if (auto* slots = ui->GetComponent<WidgetSlot>()) slots->SetSprite("iconSpr", spr);
    ui->transform().SetLocalPosition(localPos.Or(*this, Vector3::zero));
    // The callback runs last, on an object that already has its parent, sprite and position, and
    // may change any of them. If it throws, the object stays and its timed removal is still
    // arranged.
    if (const auto* callback = cb.Get(*this); callback && *callback) {
        try {
            (*callback)(ui);
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("ShowStateUi cb failed: ") + e.what());
        }
    }
    const float life = duration.Or(*this, 0.0f);
    // A duration of 0, which is also the value when it is unset, or a negative one starts no timer
    // here, and the object stays until something else removes it.
    if (life > 0) {
        // The delayed call holds a handle, not the raw pointer, because the object may be
        // destroyed before the time is up; the handle then gives null and nothing is done.
        engine::Ref<engine::SceneObject> made(ui);
        DelayCallMgr::Call([made] {
            if (engine::SceneObject* go = made.Get()) engine::Destroy(go);
        }, life);
    }
    return TaskStatus::Success;
}

TaskStatus ShowChildObject::OnUpdate() {
    engine::SceneObject* go = gameObject();
    const std::string name = childName.Or(*this, std::string());
    engine::SceneObject* child = go && !name.empty() ? FindUtil::FindNamedObject(go, name) : nullptr;
    if (!child) return TaskStatus::Success;
    const bool show = isShow.Or(*this, true);
    child->SetActive(show);
    if (needDelayHide.Or(*this, false)) {
        engine::Ref<engine::SceneObject> target(child);
        // Sets the opposite of the state just applied: with isShow true the child is hidden after
        // delaySec, with false it is shown. The tag is one constant for all tasks of this class,
        // not one per child.
        DelayCallMgr::Call(kDelayTag, [target, show] {
            if (engine::SceneObject* c = target.Get()) c->SetActive(!show);
        }, delaySec.Or(*this, 0.0f), true);
    }
    return TaskStatus::Success;
}

// ---- Scripts

TaskStatus BossCastSkill::OnUpdate() {
    engine::Transform* node = NodeOf(*this);
    ZQSystem::ZQMonsterUnit* fish = Fish();
    const std::string bone = startBoneName.Or(*this, std::string());
    std::string audio;
    if (fish)
        if (ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(fish->id))
            audio = row->castskill_audio;
    // The order of the seven arguments is the script function's contract: skill, fish position,
    // offset, bone, object, unit, audio. An empty bone name goes as nil, while a missing config
    // row gives an empty audio string. The result is not used, so the task succeeds even when the
    // call fails.
    FirstResult("BossBuffMgr.OnFireSkill",
                {Value(skillId.Or(*this, 0)),
                 VectorValue(node ? node->position() : Vector3::zero), VectorValue(offsetPos.Or(*this, Vector3::zero)),
                 bone.empty() ? Value() : Value(bone), Value(gameObject()), Value(fish), Value(audio)});
    return TaskStatus::Success;
}

void ExeLuaFun::OnAwake() {
    const std::string name = luaFunName.Or(*this, std::string());
    engine::LuaState* state = LuaCallHelper::state();
    // Looked up once on waking. If the name is empty or there is no script state yet, the function
    // stays unset and every OnUpdate fails.
    if (!name.empty() && state) fn_ = state->GetFunction(name);
}

TaskStatus ExeLuaFun::OnUpdate() {
    if (!fn_ || !fn_.IsFunction()) return TaskStatus::Failure;
    try {
        ValueList results = fn_.Call({param1.Get(*this)});
        if (results.empty() || results.front().IsNil()) return TaskStatus::Success;
        const Value& first = results.front();
        // Only an explicit false keeps the task Running, so the script is called again on the next
        // tick and can poll for its own end. No result, nil, true or a value of another type ends
        // it with Success.
        if (first.kind() == Value::Kind::Bool) return first.AsBool() ? TaskStatus::Success : TaskStatus::Running;
        return TaskStatus::Success;
    } catch (const std::exception& e) {
        GameLogger::LogError("ExeLuaFun " + luaFunName.Or(*this, std::string()) + " failed: " + e.what());
        return TaskStatus::Failure;
    }
}

void EnterFishPoolInterval::OnStart() {
    // The threshold in seconds: 2 hours and 30 minutes give 2 * 3600 + 30 * 60 = 9000. The hours
    // are widened to 64 bits before the multiplication.
    threshold_ = static_cast<std::int64_t>(thresholdHour.Or(*this, 2)) * 3600 + thresholdMinute.Or(*this, 0) * 60;
}

TaskStatus EnterFishPoolInterval::OnUpdate() {
    // A failed call or a result that is no number leaves the last reading in place; before the
    // first good one that is 0, which passes any threshold of 0 or more.
    if (auto v = FirstResult("FishPoolMainLogic.GetEnterInterval"); v && v->IsNumber()) stored_ = v->AsInt();
    // An interval equal to the threshold still succeeds: with 7200, a reading of 7200 passes and
    // 7201 fails.
    return threshold_ < stored_ ? TaskStatus::Failure : TaskStatus::Success;
}

TaskStatus ServerTimeDistinguish::OnUpdate() {
    if (auto v = FirstResult("LuaUtil.GetDayTime"); v && v->IsNumber()) stored_ = v->AsInt();
    // Both ends belong to the range: with 8 and 15, the readings 8 and 15 succeed and 16 fails. It
    // does not wrap round, so with downHour above upHour no reading fits.
    return downHour.Or(*this, 8) <= stored_ && stored_ <= upHour.Or(*this, 15) ? TaskStatus::Success
                                                                              : TaskStatus::Failure;
}

// ---- Time

void FpTimer::OnStart() {
    // elapsed_ is left alone here on purpose of the count: the task ends with Failure on each tick
    // before the threshold, so a reset at every start would throw away the time gathered by
    // earlier runs.
    seconds_ = timeThreshold.Or(*this, 15.0f);
}

TaskStatus FpTimer::OnUpdate() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= seconds_) {
        // Starts again from 0 and drops the excess, so 15.02 s does not carry 0.02 s into the next
        // round. Time counts only on ticks that reach this task.
        elapsed_ = 0;
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

void SpentTime::OnAwake() {
    start_ = ServerClock::GetServerTime();
}

TaskStatus SpentTime::OnUpdate() {
    // Nothing in this class clears the flag, so after its one success the task fails for as long
    // as this instance lives.
    if (succeeded_) return TaskStatus::Failure;
    const std::int64_t spent = ServerClock::GetServerTime() - start_;
    // The minutes become seconds and the test is strict: with a threshold of 1, 60 s still fails
    // and 61 s succeeds.
    if (spent > static_cast<std::int64_t>(timeThreshold.Or(*this, 1)) * 60) {
        succeeded_ = true;
        return TaskStatus::Success;
    }
    return TaskStatus::Failure;
}

// ---- Moving and turning

void MonsterMoveTowards::OnStart() {
    engine::Transform* node = NodeOf(*this);
    // The target is fixed here for the whole run; a point that moves on later is not followed
    // until the task starts again.
    targetPos = TargetPoint(Fish(), node, posID.Or(*this, 0), isSameZ.Or(*this, false), startIndex.Or(*this, 1)) +
                offsetPos.Or(*this, Vector3::zero);
    if (targetPosOut.IsSet()) targetPosOut.Store(*this, Value::Native(std::make_shared<Vector3>(targetPos)));
}

TaskStatus MonsterMoveTowards::OnUpdate() {
    engine::Transform* node = NodeOf(*this);
    if (!node) return TaskStatus::Failure;
    if (!isCancelOrientation.Or(*this, false)) {
        // Turns the node to the middle of the screen before the move. When lookAtTarget is set as
        // well, its turn below starts from this facing on each tick.
        if (engine::Camera* cam = GlobalObjs::s_mainCam.Get()) {
            const Vector3 centre = cam->ScreenToWorldPoint(
                {cam->pixelWidth() * 0.5f, cam->pixelHeight() * 0.5f, 0});
            const Vector3 look = centre - node->localPosition();
            // A zero vector has no direction to look along, so the node keeps its rotation in that
            // case.
            if (look.sqrMagnitude() > 0) node->SetLocalRotation(engine::Quaternion::LookRotation(look));
        }
    }
    // The arrival test compares the squared distance with arriveDistance, so
    // the arrival radius is its square root; authored trees are tuned to that.
    if ((node->position() - targetPos).sqrMagnitude() < arriveDistance.Or(*this, 0.0f)) {
        // Snaps the last stretch so that the node ends exactly on the target. The test above is
        // strict, so arriveDistance must be above 0 for it to hold; a value of 4 means within 2
        // units.
        node->SetPosition(targetPos);
        return TaskStatus::Success;
    }
    // The step is speed times frame time, and MoveTowards does not overshoot: at speed 3 and 0.02
    // s the node moves at most 0.06 units.
    node->SetPosition(Vector3::MoveTowards(node->position(), targetPos, speed.Or(*this, 0.0f) * engine::Time::deltaTime()));
    if (lookAtTarget.Or(*this, false)) {
        const Vector3 dir = targetPos - node->position();
        if (dir.sqrMagnitude() > 0)
            node->SetRotation(engine::Quaternion::RotateTowards(node->rotation(), engine::Quaternion::LookRotation(dir),
                                                                maxLookAtRotationDelta.Or(*this, 0.0f)));
    }
    return TaskStatus::Running;
}

void RotateTo::OnStart() {
    engine::Transform* node = NodeOf(*this);
    ZQSystem::ZQMonsterUnit* fish = Fish();
    const int kind = posID.Or(*this, 0);
    if (kind == 6 && fish && fish->moveCtrler() && fish->moveCtrler()->currentMovement()) {
        // Kind 6 takes over the path's own rotation rather than a direction to a point, so
        // offsetPos, isSameZ and startIndex have no effect here.
        targetRation = fish->moveCtrler()->currentMovement()->GetRotation();
        return;
    }
    const Vector3 target = TargetPoint(fish, node, kind, isSameZ.Or(*this, false), startIndex.Or(*this, 1)) +
                           offsetPos.Or(*this, Vector3::zero);
    const Vector3 dir = node ? target - node->position() : Vector3::zero;
    // With no direction to turn to, the current rotation becomes the target and the first update
    // can succeed at once.
    targetRation = dir.sqrMagnitude() > 0 ? engine::Quaternion::LookRotation(dir)
                                          : (node ? node->rotation() : engine::Quaternion::identity);
}

TaskStatus RotateTo::OnUpdate() {
    engine::Transform* node = NodeOf(*this);
    if (!node) return TaskStatus::Failure;
    // Close enough counts as done, and the rotation is then set exactly so that no remainder is
    // left.
    if (engine::Quaternion::Angle(node->rotation(), targetRation) < rotationEpsilon.Or(*this, 0.5f)) {
        node->SetRotation(targetRation);
        return TaskStatus::Success;
    }
    // The limit applies to each update and is not scaled by frame time, so the turning speed
    // depends on how often the tree ticks.
    node->SetRotation(
        engine::Quaternion::RotateTowards(node->rotation(), targetRation, maxLookAtRotationDelta.Or(*this, 1.0f)));
    return TaskStatus::Running;
}

// ---- Registration

void RegisterMonsterAiTasks() {
    using engine::TaskFactory;
    // The strings are kept apart from the C++ names: a member can be renamed freely, but a changed
    // string no longer matches a tree that uses the old one.
    TaskFactory::Register<PlayAnimation>("PlayAnimation")
        .Field("animName", &PlayAnimation::animName)
        .Field("isLoop", &PlayAnimation::isLoop)
        .Field("playSpeed", &PlayAnimation::playSpeed)
        .Field("faceToCam", &PlayAnimation::faceToCam)
        .Field("canInterrupt", &PlayAnimation::canInterrupt);
    TaskFactory::Register<UpdateAnimState>("UpdateAnimState")
        .Field("playSpeed", &UpdateAnimState::playSpeed)
        .Field("canInterrupt", &UpdateAnimState::canInterrupt);
    TaskFactory::Register<PlayShakeCamera>("PlayShakeCamera").Field("shakeKey", &PlayShakeCamera::shakeKey);
    TaskFactory::Register<PlayAudio>("PlayAudio").Field("audioName", &PlayAudio::audioName);
    TaskFactory::Register<OnAnimationFinish>("OnAnimationFinish")
        .Field("animationName", &OnAnimationFinish::animationName)
        .Field("isAbort", &OnAnimationFinish::isAbort)
        .Out("storedValue1", &OnAnimationFinish::storedValue1);
    TaskFactory::Register<OnReachPoint>("OnReachPoint")
        .Field("pathPoint", &OnReachPoint::pathPoint)
        .Field("isAbort", &OnReachPoint::isAbort)
        .Out("storedValue1", &OnReachPoint::storedValue1);
    TaskFactory::Register<IsMonsterStartPath>("IsMonsterStartPath").Field("pathID", &IsMonsterStartPath::pathID);
    TaskFactory::Register<ChangeSpeedFactor>("ChangeSpeedFactor")
        .Field("speedFactor", &ChangeSpeedFactor::speedFactor);
    TaskFactory::Register<GetSpeedFactor>("GetSpeedFactor").Out("storedValue1", &GetSpeedFactor::storedValue1);
    TaskFactory::Register<IsAnimationArriveTo>("IsAnimationArriveTo")
        .Field("animName", &IsAnimationArriveTo::animName)
        .Field("animationTime", &IsAnimationArriveTo::animationTime);
    TaskFactory::Register<MonsterPlayParticle>("MonsterPlayParticle")
        .Field("resId", &MonsterPlayParticle::resId)
        .Field("duration", &MonsterPlayParticle::duration)
        .Field("offsetPos", &MonsterPlayParticle::offsetPos)
        .Field("startBoneName", &MonsterPlayParticle::startBoneName)
        .Field("bindToBone", &MonsterPlayParticle::bindToBone);
    TaskFactory::Register<PlayParticle>("PlayParticle")
        .Field("resId", &PlayParticle::resId)
        .Field("duration", &PlayParticle::duration)
        .Field("localPos", &PlayParticle::localPos);
    TaskFactory::Register<BossCastSkill>("BossCastSkill")
        .Field("skillId", &BossCastSkill::skillId)
        .Field("offsetPos", &BossCastSkill::offsetPos)
        .Field("startBoneName", &BossCastSkill::startBoneName);
    // param1 is bound with Any because its type is not fixed; the value is handed to the script as
    // it is.
    TaskFactory::Register<ExeLuaFun>("ExeLuaFun")
        .Field("luaFunName", &ExeLuaFun::luaFunName)
        .Any("param1", &ExeLuaFun::param1);
    TaskFactory::Register<EnterFishPoolInterval>("EnterFishPoolInterval")
        .Field("thresholdHour", &EnterFishPoolInterval::thresholdHour)
        .Field("thresholdMinute", &EnterFishPoolInterval::thresholdMinute);
    TaskFactory::Register<ServerTimeDistinguish>("ServerTimeDistinguish")
        .Field("downHour", &ServerTimeDistinguish::downHour)
        .Field("upHour", &ServerTimeDistinguish::upHour);
    TaskFactory::Register<FpTimer>("FpTimer").Field("timeThreshold", &FpTimer::timeThreshold);
    TaskFactory::Register<SpentTime>("SpentTime").Field("timeThreshold", &SpentTime::timeThreshold);
    // The output named "targetPos" is bound to targetPosOut, not to the plain member targetPos,
    // which holds the working copy that OnUpdate steers by.
    TaskFactory::Register<MonsterMoveTowards>("MonsterMoveTowards")
        .Field("speed", &MonsterMoveTowards::speed)
        .Field("arriveDistance", &MonsterMoveTowards::arriveDistance)
        .Field("lookAtTarget", &MonsterMoveTowards::lookAtTarget)
        .Field("isSameZ", &MonsterMoveTowards::isSameZ)
        .Field("maxLookAtRotationDelta", &MonsterMoveTowards::maxLookAtRotationDelta)
        .Field("offsetPos", &MonsterMoveTowards::offsetPos)
        .Field("startIndex", &MonsterMoveTowards::startIndex)
        .Field("posID", &MonsterMoveTowards::posID)
        .Field("isCancelOrientation", &MonsterMoveTowards::isCancelOrientation)
        .Out("targetPos", &MonsterMoveTowards::targetPosOut);
    TaskFactory::Register<RotateTo>("RotateTo")
        .Field("rotationEpsilon", &RotateTo::rotationEpsilon)
        .Field("maxLookAtRotationDelta", &RotateTo::maxLookAtRotationDelta)
        .Field("posID", &RotateTo::posID)
        .Field("startIndex", &RotateTo::startIndex)
        .Field("offsetPos", &RotateTo::offsetPos)
        .Field("isSameZ", &RotateTo::isSameZ);
    TaskFactory::Register<ShowStateUi>("ShowStateUi")
        .Field("resId", &ShowStateUi::resId)
        .Field("sprName", &ShowStateUi::sprName)
        .Field("duration", &ShowStateUi::duration)
        .Field("localPos", &ShowStateUi::localPos)
        .Field("cb", &ShowStateUi::cb);
    TaskFactory::Register<ShowChildObject>("ShowChildObject")
        .Field("childName", &ShowChildObject::childName)
        .Field("isShow", &ShowChildObject::isShow)
        .Field("needDelayHide", &ShowChildObject::needDelayHide)
        .Field("delaySec", &ShowChildObject::delaySec);
}

}  // namespace client
