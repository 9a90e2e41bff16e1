/*
 * Moves transforms and fades widgets over time, one step per Update call. A runner component
 * passes the frame time to its tweens; each adds it to elapsed_, turns that into progress with
 * invTime_, eases it with a lerp function and writes the result to its target. Targets are held as
 * references that can turn up empty, in which case the tween stops without calling done. Init
 * methods rebind an existing tween to a new target, and TweenSequence plays its members one after
 * another.
 */
#include "foundation/util/SimpleTween.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/UIWidget.h"

namespace client {

using engine::Quaternion;
using engine::Vector3;

namespace {
// Gives progress per second: a time of 4 yields 0.25. A zero time yields 0, so progress stays
// finite instead of becoming infinite or NaN.
float SafeInverse(float time) {
    return time != 0 ? 1.0f / time : 0.0f;
}
engine::Ref<engine::SceneObject> OwnerOf(engine::Transform* t) {
    return engine::Ref<engine::SceneObject>(t ? t->sceneObject() : nullptr);
}
}  // namespace

// The functions are local statics, so the returned reference stays valid after the call. From 0 to
// 10 at t = 0.5, linear gives 5, EaseIn 2.5 and EaseOut 7.5. A value without a case falls through
// to the linear form.
const SimpleTween::FloatLerpFunc& SimpleTween::GetFloatLerp(Ease ease) {
    static const FloatLerpFunc linear = [](float a, float b, float t) { return (b - a) * t + a; };
    static const FloatLerpFunc easeIn = [](float a, float b, float t) { return (b - a) * t * t + a; };
    static const FloatLerpFunc easeOut = [](float a, float b, float t) { return a - (b - a) * (t - 2) * t; };
    static const FloatLerpFunc other = [](float a, float b, float t) { return (b - a) * t + a; };
    switch (ease) {
        case Ease::Linner:
            return linear;
        case Ease::EaseIn:
            return easeIn;
        case Ease::EaseOut:
            return easeOut;
    }
    return other;
}

// The same curves as GetFloatLerp, with one weight applied to all three components, so the path
// stays a straight line and only the speed along it changes.
const SimpleTween::VectorLerpFunc& SimpleTween::GetVectorLerp(Ease ease) {
    static const VectorLerpFunc linear = [](const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    };
    static const VectorLerpFunc easeIn = [](const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * (t * t);
    };
    static const VectorLerpFunc easeOut = [](const Vector3& a, const Vector3& b, float t) {
        return a - (b - a) * ((t - 2) * t);
    };
    static const VectorLerpFunc other = [](const Vector3& a, const Vector3& b, float t) {
        return a + (b - a) * t;
    };
    switch (ease) {
        case Ease::Linner:
            return linear;
        case Ease::EaseIn:
            return easeIn;
        case Ease::EaseOut:
            return easeOut;
    }
    return other;
}

SimpleTween::VectorLerpFunc SimpleTween::LerpFromCurve(std::function<float(float)> curve) {
    return [curve = std::move(curve)](const Vector3& a, const Vector3& b, float t) {
        // The curve maps progress to a weight, which may leave 0..1 and overshoot the ends. An
        // empty curve falls back to linear.
        return a + (b - a) * (curve ? curve(t) : t);
    };
}

// ---- TweenBase and TweenSequence

void SimpleTween::TweenBase::Update(float deltaTime) {
    // Returning early for a finished tween keeps done from firing again on later updates.
    if (IsDone()) return;
    elapsed_ += deltaTime;
    if (IsDone() && done) done();
}

SimpleTween::TweenSequence::TweenSequence(std::vector<TweenPtr> tweens)
    : TweenBase(0, nullptr), seq_tweens(std::move(tweens)) {
    // An empty sequence counts as finished from the start, so its done is never called.
    finished_ = seq_tweens.empty();
}

void SimpleTween::TweenSequence::Reset() {
    elapsed_ = 0;
    index_ = 0;
    finished_ = seq_tweens.empty();
    for (auto& t : seq_tweens)
        if (t) t->Reset();
}

void SimpleTween::TweenSequence::Update(float deltaTime) {
    // This also guards the index below: once finished_ is set, index_ equals the size of the list.
    if (finished_) return;
    TweenBase* member = seq_tweens[index_].get();
    if (member) {
        member->Update(deltaTime);
        // One member is served per call, and time left over when it ends is not passed on to the
        // next. With members of 1 second each and a step of 1.5, the second still starts from its
        // own beginning at the next call. A null member is skipped but uses up a call.
        if (!member->IsDone()) return;
    }
    if (++index_ < static_cast<std::int32_t>(seq_tweens.size())) return;
    finished_ = true;
    if (done) done();
}

// ---- Tweens on a transform

SimpleTween::TransformTween::TransformTween(engine::Transform* target, float time, DoneCallback done)
    : TweenBase(time, std::move(done)), invTime_(SafeInverse(time)), owner_(OwnerOf(target)) {}

// invTime_ is derived again because time may have changed since construction. Clearing stopped_
// lets a tween that lost its old target run again; elapsed_ is left as it is.
void SimpleTween::TransformTween::Bind(engine::Transform* target) {
    owner_ = OwnerOf(target);
    invTime_ = SafeInverse(time);
    stopped_ = false;
}

engine::Transform* SimpleTween::TransformTween::target() const {
    engine::SceneObject* go = owner_.Get();
    return go ? &go->transform() : nullptr;
}

engine::Transform* SimpleTween::TransformTween::LiveTarget() {
    engine::Transform* t = target();
    // Marks the tween as stopped, so callers only need to return on null.
    if (!t) stopped_ = true;
    return t;
}

// ---- Vector tweens

SimpleTween::VectorTween::VectorTween(engine::Transform* target, const Vector3& start, const Vector3& end,
                                      float time, VectorLerpFunc lerp, DoneCallback done)
    : TransformTween(target, time, std::move(done)), start(start), end(end), lerp_(std::move(lerp)) {}

void SimpleTween::VectorTween::Init(engine::Transform* target, const Vector3& s, const Vector3& e) {
    Bind(target);
    start = s;
    end = e;
}

void SimpleTween::VectorTween::Update(float deltaTime) {
    if (IsDone()) return;
    engine::Transform* t = LiveTarget();
    if (!t) return;
    elapsed_ += deltaTime;
    Write(*t, lerp_(start, end, elapsed_ * invTime_));
    // The last step usually overshoots: from 0 to 10 in 2 seconds, elapsed_ = 2.1 makes the linear
    // write 10.5. Writing end afterwards lands on the exact value, and before done so the callback
    // sees it.
    if (time <= elapsed_) {
        Write(*t, end);
        if (done) done();
    }
}

// ---- Spline tweens

SimpleTween::SplineTween::SplineTween(engine::Transform* target, bool orient,
                                      std::shared_ptr<TweenSpline> spline, float time, FloatLerpFunc lerp,
                                      DoneCallback done)
    : TransformTween(target, time, std::move(done)),
      orient(orient),
      spline(std::move(spline)),
      lerp_(std::move(lerp)) {}

void SimpleTween::SplineTween::Init(engine::Transform* target, bool o, std::shared_ptr<TweenSpline> s) {
    Bind(target);
    orient = o;
    spline = std::move(s);
}

void SimpleTween::SplineTween::Update(float deltaTime) {
    if (IsDone()) return;
    // Uses target() rather than LiveTarget() because a missing spline stops the tween in the same
    // way.
    engine::Transform* t = target();
    if (!t || !spline) {
        stopped_ = true;
        return;
    }
    elapsed_ += deltaTime;
    // An EaseOut step beyond twice the duration eases below 0; the spline
    // holds its start there rather than leave its points.
    float s = std::max(lerp_(0.0f, 1.0f, elapsed_ * invTime_), 0.0f);
    if (orient) {
        Vector3 position, velocity;
        spline->SampleWithVelocity(s, position, velocity);
        WritePosition(*t, position);
        // A zero velocity has no direction to look along, so the previous rotation is kept.
        if (velocity.sqrMagnitude() > 0) t->SetRotation(Quaternion::LookRotation(velocity, Vector3::up));
    } else {
        WritePosition(*t, spline->Interp(s));
    }
    // No separate end value is written: the transform rests where the last sample put it.
    if (time <= elapsed_ && done) done();
}

// ---- Rotation tweens

SimpleTween::RotationTween::RotationTween(engine::Transform* target, const Quaternion& start,
                                          const Quaternion& end, float time, FloatLerpFunc lerp,
                                          DoneCallback done)
    : TransformTween(target, time, std::move(done)), start(start), end(end), lerp_(std::move(lerp)) {}

void SimpleTween::RotationTween::Init(engine::Transform* target, const Quaternion& s, const Quaternion& e) {
    Bind(target);
    start = s;
    end = e;
}

void SimpleTween::RotationTween::Update(float deltaTime) {
    if (IsDone()) return;
    engine::Transform* t = LiveTarget();
    if (!t) return;
    elapsed_ += deltaTime;
    float s = lerp_(0.0f, 1.0f, elapsed_ * invTime_);
    Write(*t, Quaternion::Lerp(start, end, s));
    // As with vectors, the exact end replaces the last interpolated rotation before done runs.
    if (time <= elapsed_) {
        Write(*t, end);
        if (done) done();
    }
}

// ---- Alpha tween

SimpleTween::TweenWidgetAlpha::TweenWidgetAlpha(engine::UIWidget* widget, float start, float end, float time,
                                                Ease ease, DoneCallback done)
    : TweenWidgetAlpha(widget, start, end, time, GetFloatLerp(ease), std::move(done)) {}

SimpleTween::TweenWidgetAlpha::TweenWidgetAlpha(engine::UIWidget* widget, float start, float end, float time,
                                                FloatLerpFunc lerp, DoneCallback done)
    : TweenBase(time, std::move(done)),
      start(start),
      end(end),
      widget_(widget),
      invTime_(SafeInverse(time)),
      lerp_(std::move(lerp)) {}

void SimpleTween::TweenWidgetAlpha::Init(engine::UIWidget* widget, float s, float e) {
    widget_ = engine::Ref<engine::UIWidget>(widget);
    start = s;
    end = e;
    invTime_ = SafeInverse(time);
    stopped_ = false;
}

// A lost widget counts as done too, so a runner can finish instead of waiting for it.
bool SimpleTween::TweenWidgetAlpha::IsDone() const {
    return stopped_ || TweenBase::IsDone();
}

void SimpleTween::TweenWidgetAlpha::Update(float deltaTime) {
    if (IsDone()) return;
    engine::UIWidget* w = widget_.Get();
    if (!w) {
        stopped_ = true;
        return;
    }
    elapsed_ += deltaTime;
    w->SetAlpha(lerp_(start, end, elapsed_ * invTime_));
    // The final alpha is set outright, since the eased value may have gone past it.
    if (time <= elapsed_) {
        w->SetAlpha(end);
        if (done) done();
    }
}

// ---- Runners

void SimpleTween::Runner::Update() {
    if (!tw) return;
    tw->Update(engine::Time::deltaTime());
    // Destroys the runner component, not the object it sits on. Without the flag the runner stays
    // and can be given another tween.
    if (tw->IsDone() && isFinishDeleteMyself) engine::Destroy(this);
}

// Does not clear isFinish, so a list that has already finished stays idle until that flag is
// reset.
void SimpleTween::ListRunner::Add(TweenPtr tween) {
    tweens_.push_back(std::move(tween));
}

void SimpleTween::ListRunner::Remove(const TweenPtr& tween) {
    // Drops every entry equal to the pointer, duplicates included; an unknown tween changes
    // nothing.
    tweens_.erase(std::remove(tweens_.begin(), tweens_.end(), tween), tweens_.end());
}

void SimpleTween::ListRunner::Clear() {
    tweens_.clear();
    isFinish = true;
}

void SimpleTween::ListRunner::Update() {
    if (isFinish) return;
    float dt = engine::Time::deltaTime();
    bool allDone = true;
    // A copy: a callback may add or remove tweens.
    auto tweens = tweens_;
    for (auto& t : tweens) {
        // Null entries count as done, and an empty list finishes on its first update. A tween
        // removed by a callback still gets its step in this pass, because the copy holds it.
        if (!t) continue;
        t->Update(dt);
        if (!t->IsDone()) allDone = false;
    }
    if (!allDone) return;
    isFinish = true;
    if (isFinishDeleteMyself) engine::Destroy(this);
}

SimpleTween::Runner* SimpleTween::RunTween(engine::SceneObject* go, TweenPtr tween) {
    if (!go) return nullptr;
    // Each call adds its own runner, so several tweens can run on one object side by side. The
    // caller can adjust the returned runner, for example its isFinishDeleteMyself.
    auto* runner = go->AddComponent<Runner>();
    if (runner) runner->tw = std::move(tween);
    return runner;
}

}  // namespace client
