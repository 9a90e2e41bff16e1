/*
 * Moves values over time: a factory call wraps a target, an optional capture function and an apply
 * function in a Tween and adds it to one static list, creating the component that ticks the list
 * if there is none. A step waits out the delay, captures the start value once, adds the frame time
 * and applies the eased progress, closing as many runs as the frame covers. Path tweens read their
 * values from a curve measured once, when they are made. A killed tween is only marked inactive,
 * and Tick takes such tweens out after its pass.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Straight pieces that stand in for one curved segment. A curve through 4 points has 3 segments,
// so 48 pieces and 49 samples.
constexpr int kPathSamplesPerSegment = 16;

std::vector<TweenHandle>& List() {
    static std::vector<TweenHandle> list;
    return list;
}

// Ticks the tweens in the LateUpdate phase of every frame.
class TweenRunner : public Component {
protected:
    void LateUpdate() override { Tweens::Tick(Time::deltaTime(), Time::unscaledDeltaTime()); }
};

Ref<TweenRunner>& Runner() {
    static Ref<TweenRunner> runner;
    return runner;
}

TweenHandle Add(TweenHandle t) {
    if (!Runner()) {
        SceneObject* go = SceneObject::Create("[Tweens]");
        DontDestroyOnLoad(go);
        Runner() = go->AddComponent<TweenRunner>();
    }
    List().push_back(t);
    return t;
}

Vector3 LerpV(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

// A tween of a value read and written through a getter and a setter.
template <class V, class Get, class Set>
TweenHandle Make(Object* target, V to, float duration, Get get, Set set) {
    // Both lambdas share this box: the capture fills it when the tween starts and the apply reads
    // it on each write.
    auto from = std::make_shared<V>();
    return Add(std::make_shared<Tween>(
        Ref<Object>(target), duration, [from, get] { *from = get(); },
        [from, to, set](float t) {
            // Chosen at compile time, because LerpV takes only Vector3 and would not compile for a
            // float.
            if constexpr (std::is_same_v<V, float>)
                set(*from + (to - *from) * t);
            else
                set(LerpV(*from, to, t));
        }));
}

}  // namespace

// Expects t in 0..1. Each named curve runs from 0 to 1, up to rounding in the sine cases, so a
// finished run lands on its end value.
float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5: the first tends to 2 * 0.25 = 0.5 and the second gives
            // -1 + 3 * 0.5 = 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InSine:
            return 1 - std::cos(t * Mathf::PI / 2);
        case Ease::OutSine:
            return std::sin(t * Mathf::PI / 2);
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    // Reached only by a value outside the named eases, which then acts as Linear.
    return t;
}

Tween::Tween(Ref<Object> target, float duration, Capture capture, Apply apply)
    : target_(std::move(target)),
      duration_(duration),
      capture_(std::move(capture)),
      apply_(std::move(apply)) {}

void Tween::Write(float rawT) {
    float t = std::clamp(rawT, 0.0f, 1.0f);
    // Odd runs go backwards: after one completed run, progress 0.25 becomes 0.75. Mirroring before
    // the ease makes the way back retrace the same curve.
    if (loopType_ == LoopType::Yoyo && completedLoops_ % 2 == 1) t = 1 - t;
    apply_(Evaluate(ease_, t));
}

void Tween::Kill(bool complete) {
    // A second Kill does nothing, so the completion callback cannot run twice.
    if (!active_) return;
    if (complete && !target_.IsDestroyed()) {
        // A tween killed during its delay has no start value yet, and the apply function may need
        // one.
        if (!started_ && capture_) capture_();
        started_ = true;
        // The end of the last run: Yoyo ends where it began after an even count.
        float end = 1;
        // Two Yoyo runs end at 0 and three at 1; Restart and endless tweens jump to 1.
        if (loopType_ == LoopType::Yoyo && loops_ > 0) end = loops_ % 2 == 0 ? 0.0f : 1.0f;
        apply_(Evaluate(ease_, end));
        // Cleared before the callback, so a Kill made from inside it returns at once.
        active_ = false;
        if (onComplete_) onComplete_();
        return;
    }
    active_ = false;
}

void Tween::Finish() {
    active_ = false;
    if (onComplete_) onComplete_();
}

void Tween::Step(float scaledDt, float unscaledDt) {
    if (!active_) return;
    if (target_.IsDestroyed()) {
        active_ = false;
        return;
    }
    float dt = unscaled_ ? unscaledDt : scaledDt;
    if (waited_ < delay_) {
        waited_ += dt;
        if (waited_ < delay_) return;
        // Time beyond the delay counts towards the run: with a delay of 0.5, 0.4 already waited
        // and a frame of 0.25, the run gets 0.15.
        dt = waited_ - delay_;
    }
    if (!started_) {
        started_ = true;
        // Captured after the delay, so the tween starts from wherever the target has got to by
        // then.
        if (capture_) capture_();
    }
    elapsed_ += dt;
    // Several runs may end in one long frame.
    while (active_ && (duration_ <= 0 || elapsed_ >= duration_)) {
        // Written before the counter goes up, because Write takes the direction of a Yoyo run from
        // it. With a duration of 1 and 2.3 elapsed, two runs end here and 0.3 carries over.
        Write(1);
        elapsed_ = duration_ > 0 ? elapsed_ - duration_ : 0;
        ++completedLoops_;
        if (onStepComplete_) onStepComplete_();
        // The callback may have killed this tween or destroyed its target.
        if (!active_ || target_.IsDestroyed()) {
            active_ = false;
            return;
        }
        // A negative count never gets in here, so the tween repeats without end; a count of 0
        // stops after one run, as 1 does.
        if (loops_ >= 0 && completedLoops_ >= loops_) {
            Finish();
            return;
        }
        // A tween without duration does one run per step. Without this return an endless one would
        // never leave the loop, and the division below would be by zero.
        if (duration_ <= 0) return;
    }
    Write(elapsed_ / duration_);
}

// The lambdas hold a plain reference to the target. Step and Kill test target_ before they call
// them, so the reference is not used after the target is destroyed.
TweenHandle Tweens::Move(Transform& target, const Vector3& to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.position(); },
        [&target](const Vector3& v) { target.SetPosition(v); });
}
TweenHandle Tweens::LocalMove(Transform& target, const Vector3& to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.localPosition(); },
        [&target](const Vector3& v) { target.SetLocalPosition(v); });
}
TweenHandle Tweens::LocalMoveBy(Transform& target, const Vector3& by, float duration) {
    auto from = std::make_shared<Vector3>();
    // The amount is scaled by progress and added to the captured start. Later runs reuse that
    // start, so Restart loops repeat the same move and do not add up.
    return Add(std::make_shared<Tween>(
        Ref<Object>(&target), duration, [from, &target] { *from = target.localPosition(); },
        [from, by, &target](float t) { target.SetLocalPosition(*from + by * t); }));
}
TweenHandle Tweens::ClipOffset(UIPanel& target, const Vector2& to, float duration) {
    auto from = std::make_shared<Vector2>();
    return Add(std::make_shared<Tween>(
        Ref<Object>(&target), duration, [from, &target] { *from = target.clipOffset; },
        [from, to, &target](float t) { target.clipOffset = *from + (to - *from) * t; }));
}
TweenHandle Tweens::Scale(Transform& target, const Vector3& to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.localScale(); },
        [&target](const Vector3& v) { target.SetLocalScale(v); });
}
// Angles are plain numbers here: from 350 to 10 the turn goes back through 180, not the short way
// over 360.
TweenHandle Tweens::LocalRotate(Transform& target, const Vector3& to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.localEulerAngles(); },
        [&target](const Vector3& v) { target.SetLocalEulerAngles(v); });
}
TweenHandle Tweens::Fade(UIWidget& target, float to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.alpha(); },
        [&target](float a) { target.SetAlpha(a); });
}
TweenHandle Tweens::Fade(UIPanel& target, float to, float duration) {
    return Make(
        &target, to, duration, [&target] { return target.alpha; }, [&target](float a) { target.alpha = a; });
}
TweenHandle Tweens::Float(float from, float to, float duration, std::function<void(float)> set,
                          Object* owner) {
    // The start value is already known, so there is no capture function; Step and Kill check for
    // that.
    return Add(
        std::make_shared<Tween>(Ref<Object>(owner), duration, nullptr,
                                [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); }));
}

// Without `get` the start is 0. Without `set` nothing is written, but the tween still takes its
// time and makes its callbacks.
TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       Object* owner) {
    auto from = std::make_shared<float>(0.0f);
    return Add(std::make_shared<Tween>(
        Ref<Object>(owner), duration, [from, get = std::move(get)] { *from = get ? get() : 0.0f; },
        [from, to, set = std::move(set)](float t) {
            if (set) set(*from + (to - *from) * t);
        }));
}

TweenHandle Tweens::LocalPath(Transform& target, std::vector<Vector3> points, float duration, PathType type) {
    // Measured once here and shared, so copies of the lambda do not copy the samples. The start
    // comes from the points, not from where the target is.
    auto path = std::make_shared<TweenPath>(std::move(points), type);
    return Add(std::make_shared<Tween>(Ref<Object>(&target), duration, nullptr, [&target, path](float t) {
        target.SetLocalPosition(path->PointAt(t));
    }));
}
TweenHandle Tweens::Path(Transform& target, std::vector<Vector3> points, float duration, PathType type) {
    auto path = std::make_shared<TweenPath>(std::move(points), type);
    return Add(std::make_shared<Tween>(Ref<Object>(&target), duration, nullptr,
                                       [&target, path](float t) { target.SetPosition(path->PointAt(t)); }));
}

TweenHandle Tweens::LocalScalePath(Transform& target, std::vector<Vector3> points, float duration,
                                   PathType type) {
    auto path = std::make_shared<TweenPath>(std::move(points), type);
    return Add(std::make_shared<Tween>(Ref<Object>(&target), duration, nullptr,
                                       [&target, path](float t) { target.SetLocalScale(path->PointAt(t)); }));
}

// Returns how many active tweens were killed; a null target matches none. They stay in the list
// until the next Tick removes them, so a call from a tween's callback does not shift the entries
// Tick is walking.
int Tweens::Kill(const Object* target, bool complete) {
    int n = 0;
    // Copied: a completion may make or kill tweens.
    const auto list = List();
    for (const TweenHandle& t : list)
        if (t->IsActive() && t->targetIs(target)) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

void Tweens::KillAll(bool complete) {
    const auto list = List();
    for (const TweenHandle& t : list) t->Kill(complete);
    List().clear();
}

int Tweens::ActiveCount() {
    return static_cast<int>(
        std::count_if(List().begin(), List().end(), [](const TweenHandle& t) { return t->IsActive(); }));
}

void Tweens::Tick(float scaledDt, float unscaledDt) {
    // Tweens made during the tick start on the next one.
    const size_t n = List().size();
    // The size is checked again on each pass because a callback may empty the list through
    // KillAll.
    for (size_t i = 0; i < n && i < List().size(); ++i) {
        // A copy of the handle, not a reference: a callback may grow or clear the list, and the
        // tween must outlive its own Step.
        TweenHandle t = List()[i];
        t->Step(scaledDt, unscaledDt);
    }
    std::erase_if(List(), [](const TweenHandle& t) { return !t->IsActive(); });
}

TweenPath::TweenPath(std::vector<Vector3> points, PathType type) : points_(std::move(points)), type_(type) {
    const int segments = static_cast<int>(points_.size()) - 1;
    // With fewer than two points there is nothing to measure; samples_ stays empty and PointAt
    // handles that case.
    if (segments < 1) return;
    const int perSegment = type_ == PathType::Linear ? 1 : kPathSamplesPerSegment;
    samples_.push_back(points_.front());
    lengths_.push_back(0);
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= perSegment; ++k) {
            const Vector3 p = Raw(s, static_cast<float>(k) / perSegment);
            // samples_ and lengths_ grow together, and the running total never falls, which the
            // binary search in PointAt relies on.
            length_ += Vector3::Distance(samples_.back(), p);
            samples_.push_back(p);
            lengths_.push_back(length_);
        }
}

// The point at u (0..1) of the segment from point s to point s + 1, so s must be at most the
// number of points less two.
Vector3 TweenPath::Raw(int s, float u) const {
    const int n = static_cast<int>(points_.size());
    const Vector3& p1 = points_[static_cast<size_t>(s)];
    const Vector3& p2 = points_[static_cast<size_t>(s + 1)];
    if (type_ == PathType::Linear) return LerpV(p1, p2, u);
    // The ends repeat their point, so the curve passes through every point.
    const Vector3& p0 = points_[static_cast<size_t>(std::max(s - 1, 0))];
    const Vector3& p3 = points_[static_cast<size_t>(std::min(s + 2, n - 1))];
    const float u2 = u * u, u3 = u2 * u;
    // At u = 0 this reduces to p1 and at u = 1 to p2, so neighbouring segments join at their
    // shared point.
    return ((p1 * 2) + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float t) const {
    if (samples_.empty()) return points_.empty() ? Vector3() : points_.front();
    if (t <= 0) return samples_.front();
    // A length of 0 means that all the points coincide.
    if (t >= 1 || length_ <= 0) return samples_.back();
    const float d = t * length_;
    // Finds the first sample at or beyond the distance. With lengths 0, 3, 4 and t = 0.5, d is 2,
    // i is 1 and u is 2/3. The lower bound of 1 on i keeps i - 1 inside the arrays.
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - lengths_.begin(), 1));
    const float span = lengths_[i] - lengths_[i - 1];
    const float u = span > 0 ? (d - lengths_[i - 1]) / span : 0;
    return LerpV(samples_[i - 1], samples_[i], u);
}

}  // namespace engine
