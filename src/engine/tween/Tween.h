#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;
class UIWidget;
class UIPanel;

// The named eases. Tweens that name none use the default, OutQuad.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine
};
// What a loop does at its end: start again, or come back.
enum class LoopType { Restart, Yoyo };
// A path through its points: straight lines, or a Catmull-Rom curve through each one.
enum class PathType { Linear, CatmullRom };

float Evaluate(Ease ease, float t);

// One tween: a value of a target moved from its value when the tween starts
// (after its delay) to an end value over `duration` seconds. Tweens are made
// by the Tweens factory, which ticks them once a frame in the LateUpdate
// phase (after every Update, before the end-of-frame routines); the last
// step of a run writes the end value exactly. A tween whose target has been
// destroyed stops without writing or calling back.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    // Writes the value at progress 0..1 (eased, along the path).
    using Apply = std::function<void(float t)>;
    // Takes the start value; called when the tween starts.
    using Capture = std::function<void()>;

    Tween(Ref<Object> target, float duration, Capture capture, Apply apply);

    Tween& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }
    Tween& SetDelay(float seconds) {
        delay_ = seconds;
        return *this;
    }
    // A count of runs (1 by default), or -1 without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops;
        loopType_ = type;
        return *this;
    }
    // Unscaled time (real frame time) instead of the scaled game time.
    Tween& SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& OnComplete(Callback cb) {
        onComplete_ = std::move(cb);
        return *this;
    }
    // After every run, the last one included.
    Tween& OnStepComplete(Callback cb) {
        onStepComplete_ = std::move(cb);
        return *this;
    }

    // Stops it; with `complete` it first jumps to its end and completes.
    void Kill(bool complete = false);
    bool IsActive() const { return active_; }
    int CompletedLoops() const { return completedLoops_; }
    bool targetIs(const Object* target) const { return target && target_.Get() == target; }
    float duration() const { return duration_; }

    // One frame of the tween (the factory calls it).
    void Step(float scaledDt, float unscaledDt);

private:
    void Write(float rawT);
    void Finish();
    Ref<Object> target_;
    float duration_;
    Capture capture_;
    Apply apply_;
    Ease ease_ = Ease::OutQuad;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    Callback onComplete_;
    Callback onStepComplete_;
    bool active_ = true;
    bool started_ = false;
    float waited_ = 0;
    float elapsed_ = 0;
    int completedLoops_ = 0;
};

using TweenHandle = std::shared_ptr<Tween>;

// Makes tweens of transforms, widgets, panels and plain numbers, and ticks them.
class Tweens {
public:
    static TweenHandle Move(Transform& target, const Vector3& to, float duration);
    static TweenHandle LocalMove(Transform& target, const Vector3& to, float duration);
    // By an amount from where the target is when the tween starts.
    static TweenHandle LocalMoveBy(Transform& target, const Vector3& by, float duration);
    // A panel's clip offset.
    static TweenHandle ClipOffset(UIPanel& target, const Vector2& to, float duration);
    static TweenHandle Scale(Transform& target, const Vector3& to, float duration);
    // Local Euler angles in degrees, interpolated component by component.
    static TweenHandle LocalRotate(Transform& target, const Vector3& to, float duration);
    static TweenHandle Fade(UIWidget& target, float to, float duration);
    static TweenHandle Fade(UIPanel& target, float to, float duration);
    // A number from `from` to `to`, handed to `set` each step; `owner` (when
    // given) is the object whose destruction stops it.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> set,
                             Object* owner = nullptr);
    // A number read through `get` when the tween starts, to `to`, written
    // through `set` each step; `owner` as for Float.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float to,
                          float duration, Object* owner = nullptr);
    // Through the points (the first is where the path starts), at an even
    // speed along its length; local or world positions.
    static TweenHandle LocalPath(Transform& target, std::vector<Vector3> points, float duration,
                                 PathType type = PathType::Linear);
    static TweenHandle Path(Transform& target, std::vector<Vector3> points, float duration,
                            PathType type = PathType::Linear);
    // The local scale through the points, the same way.
    static TweenHandle LocalScalePath(Transform& target, std::vector<Vector3> points, float duration,
                                      PathType type = PathType::Linear);

    // Kills every tween of a target (completing them first when asked).
    static int Kill(const Object* target, bool complete = false);
    static void KillAll(bool complete = false);
    static int ActiveCount();
    // One frame of every tween.
    static void Tick(float scaledDt, float unscaledDt);
};

// A path through points, addressed by a fraction of its length.
class TweenPath {
public:
    TweenPath(std::vector<Vector3> points, PathType type);
    Vector3 PointAt(float t) const;
    float length() const { return length_; }

private:
    Vector3 Raw(int segment, float u) const;
    std::vector<Vector3> points_;
    PathType type_;
    // The curve sampled evenly in its parameter, with the length up to each sample.
    std::vector<Vector3> samples_;
    std::vector<float> lengths_;
    float length_ = 0;
};

}  // namespace engine
