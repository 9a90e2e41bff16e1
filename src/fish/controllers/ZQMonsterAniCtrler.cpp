/*
 * Drives one fish's clips as a small state machine. Requests from the tree and the path end up in
 * PlayAnimation, which picks a fade and starts a timer; Update runs the timer and calls
 * OnAnimationEnd, which returns to the default clip and reports the finish. A path event that
 * holds the fish is kept in pending_ until its clip ends, its stand time runs out or another clip
 * breaks in, and ReleasePathEvent then lets the fish move. The handlers can call back into this
 * class, so state is mostly taken or cleared before they run.
 */
#include "fish/controllers/ZQMonsterAniCtrler.h"

#include <algorithm>
#include <cmath>

#include "effects/ShakeCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "fish/controllers/MonsterAnimBaker.h"
#include "fish/controllers/MonsterDeathTween.h"
#include "fish/controllers/MultiFishComp.h"
#include "fish/paths/PathEventData.h"
#include "fish/paths/PathMovement.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

using engine::Value;
using engine::ValueList;
using engine::WrapMode;

namespace {
constexpr const char* kTag = "ZQMonsterAniCtrler";
// The one unit id whose stands are also announced on the global dispatcher.
constexpr int kGodDragonId = 10010;

// Tree events may leave out trailing values or send one of another type; both give the fallback.
float NumberOr(const ValueList& v, size_t i, float fallback) {
    return i < v.size() && v[i].IsNumber() ? static_cast<float>(v[i].AsNumber()) : fallback;
}
bool BoolOr(const ValueList& v, size_t i, bool fallback) {
    return i < v.size() && !v[i].IsNil() ? v[i].AsBool() : fallback;
}
}  // namespace

// Defined here because the header only forward-declares MonsterDeathTween, and the unique_ptr
// member needs the full type to be destroyed.
ZQMonsterAniCtrler::ZQMonsterAniCtrler() = default;
ZQMonsterAniCtrler::~ZQMonsterAniCtrler() = default;

void ZQMonsterAniCtrler::Init(engine::Transform* root, ZQMonsterUnit* unit) {
    root_ = root;
    unit_ = unit;
    engine::SceneObject* go = root ? root->sceneObject() : nullptr;
    if (!go) return;
    // The group comes first: its members' animations would also be found by the search below,
    // which would then drive a single fish.
    auto groups = go->GetComponentsInChildren<MultiFishComp>(true);
    if (!groups.empty()) {
        multi_ = engine::Ref<engine::Object>(groups.front());
        return;
    }
    auto anims = go->GetComponentsInChildren<engine::Animation>(true);
    if (!anims.empty()) {
        legacyAnim_ = anims.front();
        engine::Animation* a = anims.front();
        // The model's own clip replaces "idleA" only if it has a state, so the default does not
        // become a name that cannot be played.
        if (!a->clip.empty() && a->GetState(a->clip)) defaultClip_ = a->clip;
        return;
    }
    // A baked model has no animation of its own here; the baker's template serves to look up clip
    // names and lengths.
    if (MonsterAnimBaker* baker = Baker()) legacyAnim_ = baker->templateAnimation();
}

MultiFishComp* ZQMonsterAniCtrler::multiFishComp() const {
    return dynamic_cast<MultiFishComp*>(multi_.Get());
}

MonsterAnimBaker* ZQMonsterAniCtrler::Baker() const {
    return unit_ ? dynamic_cast<MonsterAnimBaker*>(unit_->monsterAnimBaker.Get()) : nullptr;
}

int ZQMonsterAniCtrler::UnitId() const {
    return unit_ ? unit_->id : 0;
}

void ZQMonsterAniCtrler::Disable() {
    // With no current state, the next play after enabling neither fades from the old clip nor
    // counts as a break.
    curClipName_.clear();
    curState_.clear();
    // The held event is dropped without a resume; timer and callback go with it, so no stand ends
    // on a later use of the fish.
    pending_.reset();
    standTimeLeft_ = 0;
    standCb_ = nullptr;
}

engine::AnimationState* ZQMonsterAniCtrler::GetAnimationState(const std::string& name) const {
    if (MultiFishComp* multi = multiFishComp()) return multi->GetState(name);
    if (engine::Animation* a = legacyAnim_.Get()) return a->GetState(name);
    return nullptr;
}

engine::AnimationState* ZQMonsterAniCtrler::currentState() const {
    // Looked up by name each time instead of keeping a pointer, so a model that has gone gives
    // none.
    return curState_.empty() ? nullptr : GetAnimationState(curState_);
}

void ZQMonsterAniCtrler::CrossFade(const std::string& name, float fadeTime) {
    if (MultiFishComp* multi = multiFishComp()) {
        multi->CrossFade(name, fadeTime);
    } else if (engine::Animation* a = legacyAnim_.Get()) {
        a->CrossFade(name, fadeTime);
    }
}

// ---- Events

void ZQMonsterAniCtrler::RegistTreeEvent(const std::string& name, std::function<void(const ValueList&)> fn) {
    if (!unit_) return;
    static const ValueList kNone;
    // One handler is needed for each number of values, zero to three. Events with more must pass a
    // single list, which the one-value handler unpacks: a list of five reaches fn as five values,
    // while a lone string reaches it as a list of one.
    unit_->RegisterEvent(name, {this, kTag, [fn] { fn(kNone); }});
    unit_->RegisterEvent(name, {this, kTag, [fn](const Value& a) {
                                    if (auto list = a.AsNative<ValueList>()) {
                                        fn(*list);
                                    } else {
                                        fn(ValueList{a});
                                    }
                                }});
    unit_->RegisterEvent(name, {this, kTag, [fn](const Value& a, const Value& b) { fn(ValueList{a, b}); }});
    unit_->RegisterEvent(name, {this, kTag, [fn](const Value& a, const Value& b, const Value& c) {
                                    fn(ValueList{a, b, c});
                                }});
}

void ZQMonsterAniCtrler::UnregistTreeEvent(const std::string& name) {
    if (!unit_) return;
    // The empty lambdas only select the handler kind for each number of values; the four calls
    // must mirror the registrations above.
    unit_->UnregisterEvent(name, {this, kTag, [] {}});
    unit_->UnregisterEvent(name, {this, kTag, [](const Value&) {}});
    unit_->UnregisterEvent(name, {this, kTag, [](const Value&, const Value&) {}});
    unit_->UnregisterEvent(name, {this, kTag, [](const Value&, const Value&, const Value&) {}});
}

void ZQMonsterAniCtrler::RegistEvent() {
    RegistTreeEvent("ON_PLAY_ANIMATION", [this](const ValueList& v) { OnPlayAnimation(v); });
    RegistTreeEvent("ON_UPDATE_ANIM_STATE", [this](const ValueList& v) { OnUpdateAnimState(v); });
    RegistTreeEvent("ON_PLAY_SHAKE_CAMERA", [this](const ValueList& v) { OnPlayShakeCamera(v); });
    RegistTreeEvent("ON_CHANGE_ANI_SPEED_FACTOR", [this](const ValueList& v) { OnChangeAniSpeedFactor(v); });
}

void ZQMonsterAniCtrler::UnregistEvent() {
    // Must name the same events as RegistEvent.
    for (const char* name :
         {"ON_PLAY_ANIMATION", "ON_UPDATE_ANIM_STATE", "ON_PLAY_SHAKE_CAMERA", "ON_CHANGE_ANI_SPEED_FACTOR"})
        UnregistTreeEvent(name);
}

void ZQMonsterAniCtrler::OnPlayAnimation(const ValueList& v) {
    // The values are name, loop, speed, pause movement and interruptible. For example, ("bite",
    // false, 2) plays once at double speed with movement running and the clip open to
    // interruption. The last two can only arrive in a list, as separate values end at three.
    const std::string name = !v.empty() && v[0].IsString() ? v[0].AsString() : std::string();
    if (name.empty()) {
        GameLogger::LogError("MonsterAniCtrler.OnPlayAnimation animName is null or empty");
        return;
    }
    if (moveSwitch_) moveSwitch_->SetPaused(BoolOr(v, 3, false));
    PlayAnimation(name, BoolOr(v, 1, false) ? WrapMode::Loop : WrapMode::Once, NumberOr(v, 2, 1.0f));
    // Set after the play, because PlayAnimation refuses to start while this is false and would
    // block the very clip that asks for protection.
    interruptible_ = BoolOr(v, 4, true);
}

void ZQMonsterAniCtrler::OnUpdateAnimState(const ValueList& v) {
    // The values are speed and interruptible; a missing speed keeps the present one, a missing
    // flag means true.
    interruptible_ = BoolOr(v, 1, true);
    SetAnimationSpeed(NumberOr(v, 0, speed_));
}

void ZQMonsterAniCtrler::OnPlayShakeCamera(const ValueList& v) {
    if (v.empty() || !v[0].IsString()) {
        GameLogger::LogError("MonsterAniCtrler OnPlayShakeCamera shake key is null");
        return;
    }
    ShakeCamera::instance()->Shake(v[0].AsString());
}

void ZQMonsterAniCtrler::OnChangeAniSpeedFactor(const ValueList& v) {
    if (v.empty() || !v[0].IsNumber()) {
        GameLogger::LogError("MonsterAniCtrler OnChangeAniSpeedFactor speed is null");
        return;
    }
    SetAnimationSpeed(static_cast<float>(v[0].AsNumber()));
}

// ---- Playing

void ZQMonsterAniCtrler::PlayAnimation(const std::string& name, WrapMode wrap, float speed, bool) {
    if (!interruptible_) {
        GameLogger::LogWarning("PlayAnimation Can't interrupt");
        return;
    }
    engine::AnimationState* next = GetAnimationState(name);
    float remain = 0;
    engine::AnimationState* cur = currentState();
    if (cur) {
        if (cur->name == name) {
            // A clip that is already playing is not restarted; only the timer is lined up with it.
            // At time 2.5 in a clip of length 1, elapsed_ becomes 0.5.
            elapsed_ = cur->length > 0 ? std::fmod(cur->time, cur->length) : 0;
            return;
        }
        remain = cur->length - cur->time;
        // A looping state's time can run past its length. With length 2 and time 5 the difference
        // is -3, so the rest of the current round is used: 2 - 1 = 1.
        if (remain < 0) remain = cur->length - (cur->length > 0 ? std::fmod(cur->time, cur->length) : 0);
        // The old clip may still be fading in, so it is brought to full weight before it fades
        // out.
        cur->weight = 1;
    }
    // Checked before the break, so an unknown name leaves the current clip and any held path event
    // as they are.
    if (!next) {
        GameLogger::LogError("MonsterAniCtrler PlayAnimation AnimationState is null Animation name = " + name);
        return;
    }
    if (cur) {
        OnAnimationBreak();
        // A break may have played another clip or parked the fish.
        next = GetAnimationState(name);
        if (!next) return;
    }
    prevState_ = curState_;
    curState_ = name;
    curClipName_ = name;
    wrap_ = wrap;
    speed_ = speed;
    next->speed = speed;
    next->wrapMode = wrap;
    // A clip of length 3 at speed 2 lasts 1.5 seconds. At speed 0 it lasts forever, so the timer
    // cannot end it.
    duration_ = speed != 0 ? next->length / speed : INFINITY;
    elapsed_ = next->time;
    const float left = next->length - elapsed_;
    if (remain > left) {
        // The fade must not outlast the new clip, so it stops two frames short of its end. With
        // 0.02 left and frames of 0.016 this gives -0.012, and 0.01 is used instead.
        remain = left - 2 * engine::Time::deltaTime();
        if (remain < 0) remain = 0.01f;
    }
    // The fade takes at most 30 percent of the new clip. With 1 second remaining and a duration of
    // 1.5 it is 0.45; with no current clip it is 0.
    const float fade = std::min(remain, 0.3f * duration_);
    CrossFade(name, fade);
    next->weight = 0.001f;
    weight_ = 0;
    // Weight gained per second: a fade of 0.45 gives about 2.2. Without a fade, 1000 reaches full
    // weight within a millisecond and avoids dividing by zero.
    weightRate_ = fade == 0 ? 1000.0f : 1.0f / fade;
    timing_ = true;
}

void ZQMonsterAniCtrler::PlayAnimMeshBaker(const std::string& name, WrapMode wrap) {
    MonsterAnimBaker* baker = Baker();
    if (!baker) {
        GameLogger::LogError("ZQMonsterAniCtrler PlayAnimMeshBaker animMeshBaker is null");
        return;
    }
    engine::Animation* templ = baker->templateAnimation();
    // An unknown clip returns before the break, so the current play goes on.
    if (!templ || !templ->GetState(name)) return;
    if (currentState()) OnAnimationBreak();
    wrap_ = wrap;
    // The baker reports how long the clip takes, since the mesh animation has no state here to
    // measure.
    duration_ = baker->CrossFade(name, wrap);
    elapsed_ = 0;
    timing_ = true;
}

void ZQMonsterAniCtrler::SetAnimationSpeed(float s) {
    speed_ = s;
    if (engine::AnimationState* cur = currentState()) {
        cur->speed = s;
        duration_ = s != 0 ? cur->length / s : INFINITY;
    }
}

void ZQMonsterAniCtrler::PlayDefaultAnimation() {
    PlayAnimation(defaultClip_, WrapMode::Loop, 1);
    // Undoes a pause that OnPlayAnimation may have set for the clip before.
    if (moveSwitch_) moveSwitch_->SetPaused(false);
}

void ZQMonsterAniCtrler::Update() {
    const float dt = engine::Time::deltaTime();
    // Looping clips are not timed, so they never reach OnAnimationEnd by themselves.
    if (timing_ && wrap_ != WrapMode::Loop) {
        elapsed_ += dt;
        if (engine::AnimationState* cur = currentState()) {
            weight_ = std::min(weight_ + dt * weightRate_, 1.0f);
            cur->weight = weight_;
        }
        if (elapsed_ >= duration_) {
            // Cleared before the call, because OnAnimationEnd starts the default clip and sets it
            // again.
            timing_ = false;
            OnAnimationEnd();
        }
    }
    // Runs apart from the clip timer, since a stand plays a looping clip.
    if (standTimeLeft_ > 0) {
        standTimeLeft_ -= dt;
        if (standTimeLeft_ <= 0) {
            // Moved out first, so the callback can clear or replace standCb_ without destroying
            // the function that is running.
            std::function<void()> cb = std::move(standCb_);
            standCb_ = nullptr;
            if (cb) cb();
        }
    }
}

void ZQMonsterAniCtrler::OnAnimationEnd() {
    // Must come first, or a protected clip would make PlayAnimation refuse the default clip.
    interruptible_ = true;
    // Copied because starting the default clip overwrites curClipName_.
    const std::string finished = curClipName_;
    ReleasePathEvent();
    PlayDefaultAnimation();
    // Sent last, so a clip that the tree starts in answer replaces the default clip instead of
    // being replaced by it.
    if (unit_) unit_->SendEvent("ON_ANIMATION_FINISH", Value(finished));
}

void ZQMonsterAniCtrler::OnStandTimeUp() {
    // The stand clip loops, so its end is brought about here and takes the same path as a clip
    // that ran out.
    timing_ = false;
    OnAnimationEnd();
    if (UnitId() == kGodDragonId)
        EventDispatcher::instance().DispatchEvent("GOD_DRAGON_STAND_FOR_SOME_TIME_SHOW", {Value(false)});
}

// ---- Path events

void ZQMonsterAniCtrler::Resume(float resumeRate) {

    if (unit_) unit_->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {Value(1), Value(resumeRate)});
}

void ZQMonsterAniCtrler::ReleasePathEvent() {
    if (!pending_) return;
    // Taken out before Resume raises its event, so a handler that gets back here finds nothing
    // pending and the fish is not resumed twice.
    std::shared_ptr<PathEventData> e = std::move(pending_);
    pending_.reset();
    if (auto* stop = e->As<StopAndPlayAniEvent>()) {
        Resume(stop->resumeRate);
    } else if (auto* stand = e->As<StandForSomeTimeEvent>()) {
        // A stand broken early must lose its timer too, or it would later end whichever clip is
        // playing by then.
        if (standTimeLeft_ > 0) {
            standTimeLeft_ = 0;
            standCb_ = nullptr;
        }
        Resume(stand->resumeRate);
    }
}

void ZQMonsterAniCtrler::OnPathAniEvent(const ValueList& values) {
    if (values.empty()) {
        GameLogger::LogError("MonsterAniCtrler OnPathPlayAni paramLen == 0");
        return;
    }
    auto e = values[0].AsNative<PathEventData>();
    auto& events = EventDispatcher::instance();
    if (auto* play = e ? e->As<PlayAniEvent>() : nullptr) {
        const std::string name = play->animName;
        // The controller acts on the event first and announces it globally afterwards, so
        // listeners see the clip request already handled. The two branches below keep the same
        // order.
        OnPathPlayAni(e);
        events.DispatchEvent("MONSTER_PATH_EVENT_PLAY_ANI", {Value(unit_), Value(name)});
    } else if (auto* stop = e ? e->As<StopAndPlayAniEvent>() : nullptr) {
        const std::string name = stop->animName;
        const float rate = stop->resumeRate;
        OnPathPlayAni(e);
        events.DispatchEvent("MONSTER_PATH_EVENT_STOP_AND_PLAY_ANI", {Value(unit_), Value(name), Value(rate)});
    } else if (auto* stand = e ? e->As<StandForSomeTimeEvent>() : nullptr) {
        const std::string name = stand->animName;
        const float rate = stand->resumeRate, time = stand->standTime;
        OnPathPlayAni(e);
        events.DispatchEvent("MONSTER_PATH_EVENT_STAND_FOR_SOMETIME",
                             {Value(unit_), Value(name), Value(rate), Value(time)});
    } else {
        GameLogger::LogError("MonsterAniCtrler OnPathPlayAni 2 playAniData is NOT PORCESS");
    }
}

void ZQMonsterAniCtrler::OnReachOverturnPoint(const ValueList& values) {
    if (values.empty()) {
        GameLogger::LogError("MonsterAniCtrler OnReachOverturnPoint paramLen == 0");
        return;
    }
    auto e = values[0].AsNative<PathEventData>();
    // Only passed on to the global dispatcher; the clip and the held event do not change.
    if (auto* over = e ? e->As<ReachOverturnPointEvent>() : nullptr) {
        EventDispatcher::instance().DispatchEvent("MONSTER_PATH_EVENT_ON_REACH_OVERTURNPOINT",
                                                  {Value(unit_), Value(over->overturnValue)});
    } else {
        GameLogger::LogError("MonsterAniCtrler OnReachOverturnPoint playAniData is NOT PORCESS");
    }
}

void ZQMonsterAniCtrler::OnPathPlayAni(const std::shared_ptr<PathEventData>& e) {
    if (!e) return;
    if (auto* play = e->As<PlayAniEvent>()) {
        if (play->animName.empty()) {
            GameLogger::LogError("MonsterAniCtrler OnPathPlayAni animName is null");
        } else {
            PlayAnimation(play->animName, WrapMode::Once, 1);
        }
        // Kept only after PlayAnimation, whose break releases the event held before. Stored
        // earlier, the new event would itself be released at once. The same order holds for the
        // two other kinds.
        pending_ = e;
    } else if (auto* stop = e->As<StopAndPlayAniEvent>()) {
        if (stop->animName.empty()) {
            GameLogger::LogError("MonsterAniCtrler OnPathPlayAni stopAndPlayAni animName is null");
            // Without a name no clip is started, and the event is held until the running clip ends
            // or is broken.
            pending_ = e;
            return;
        }
        PlayAnimation(stop->animName, WrapMode::Once, 1);
        if (!GetAnimationState(stop->animName)) {
            // Without the clip nothing would ever release the fish.
            Resume(stop->resumeRate);
            return;
        }
        pending_ = e;
    } else if (auto* stand = e->As<StandForSomeTimeEvent>()) {
        if (stand->animName.empty()) {
            GameLogger::LogError("MonsterAniCtrler OnPathPlayAni standForSomeTime animName is null");
        } else {
            // Looped because the stand time, not the clip's length, decides when it ends.
            PlayAnimation(stand->animName, WrapMode::Loop, 1);
            if (UnitId() == kGodDragonId)
                EventDispatcher::instance().DispatchEvent("GOD_DRAGON_STAND_FOR_SOME_TIME_SHOW", {Value(true)});
            if (!GetAnimationState(stand->animName)) {
                Resume(stand->resumeRate);
                return;
            }
        }
        pending_ = e;
        // With a standTime of 3, Update calls OnStandTimeUp after about three seconds, unless a
        // break releases the event sooner. An event without a clip name still stands for its time.
        standTimeLeft_ = stand->standTime;
        standCb_ = [this] { OnStandTimeUp(); };
    } else {
        GameLogger::LogError("MonsterAniCtrler OnPathPlayAni event is not process: " + e->eventName);
    }
}

}  // namespace client::ZQSystem
