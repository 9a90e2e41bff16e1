#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "foundation/util/TweenSpline.h"

namespace engine {
class UIWidget;
}

namespace client {

// A small tween kit of the client's own. A tween changes one property of
// one target from a start to an end value over `time` seconds, shaped by an
// ease, and calls its done callback once when the time is used up. Tweens
// are ticked by their owner (Update with the frame's delta), by a Runner or
// by a ListRunner. Main thread only.
//
// A tween whose target has been destroyed stops: it writes nothing more,
// reads as done and does not call back.
class SimpleTween {
public:
    enum class Ease : std::int32_t { Linner = 0, EaseIn = 1, EaseOut = 2 };

    using FloatLerpFunc = std::function<float(float a, float b, float t)>;
    using VectorLerpFunc =
        std::function<engine::Vector3(const engine::Vector3& a, const engine::Vector3& b, float t)>;
    using DoneCallback = std::function<void()>;

    // The shared function of that ease (any other value is linear).
    static const FloatLerpFunc& GetFloatLerp(Ease ease);
    static const VectorLerpFunc& GetVectorLerp(Ease ease);
    // a + (b - a) * curve(t), the curve being an animation curve's evaluation.
    static VectorLerpFunc LerpFromCurve(std::function<float(float)> curve);

    class TweenBase {
    public:
        TweenBase(float time, DoneCallback done) : done(std::move(done)), time(time) {}
        virtual ~TweenBase() = default;

        DoneCallback done;
        float time;

        virtual void Reset() { elapsed_ = 0; }
        virtual bool IsDone() const { return time <= elapsed_; }
        virtual void Update(float deltaTime);

    protected:
        float elapsed_ = 0;
    };
    using TweenPtr = std::shared_ptr<TweenBase>;

    // Runs its tweens one after another. The next member starts on the call
    // after the one that finished the member before; time left over is not
    // carried over. Missing or no members: finished at once, never calls back.
    class TweenSequence : public TweenBase {
    public:
        explicit TweenSequence(std::vector<TweenPtr> tweens);
        std::vector<TweenPtr> seq_tweens;
        void Reset() override;
        bool IsDone() const override { return finished_; }
        void Update(float deltaTime) override;

    private:
        std::int32_t index_ = 0;
        bool finished_ = false;
    };

    // A tween on a transform, held by its scene object, so a tween whose
    // target is destroyed stops instead of writing to it.
    class TransformTween : public TweenBase {
    public:
        bool IsDone() const override { return stopped_ || TweenBase::IsDone(); }
        engine::Transform* target() const;

    protected:
        TransformTween(engine::Transform* target, float time, DoneCallback done);
        // Takes a new target and starts the tween's run again.
        void Bind(engine::Transform* target);
        // The target, or null (and the tween stopped) when it is gone.
        engine::Transform* LiveTarget();
        float invTime_ = 0;
        bool stopped_ = false;

    private:
        engine::Ref<engine::SceneObject> owner_;
    };

    // A tween on a transform's world position, local position or local scale.
    // The three kinds share their constructors and Init; each only says where it writes.
    class VectorTween : public TransformTween {
    public:
        VectorTween(engine::Transform* target, const engine::Vector3& start, const engine::Vector3& end,
                    float time, VectorLerpFunc lerp, DoneCallback done = nullptr);
        VectorTween(engine::Transform* target, const engine::Vector3& start, const engine::Vector3& end,
                    float time, Ease ease, DoneCallback done = nullptr)
            : VectorTween(target, start, end, time, GetVectorLerp(ease), std::move(done)) {}
        void Init(engine::Transform* target, const engine::Vector3& start, const engine::Vector3& end);
        void Init(engine::Transform* target, const engine::Vector3& start, const engine::Vector3& end,
                  DoneCallback callback) {
            Init(target, start, end);
            done = std::move(callback);
        }
        void Update(float deltaTime) override;
        engine::Vector3 start, end;

    protected:
        virtual void Write(engine::Transform& t, const engine::Vector3& v) = 0;
        VectorLerpFunc lerp_;
    };

    class TweenWorldPosition : public VectorTween {
    public:
        using VectorTween::VectorTween;

    protected:
        void Write(engine::Transform& t, const engine::Vector3& v) override { t.SetPosition(v); }
    };

    class TweenLocalPosition : public VectorTween {
    public:
        using VectorTween::VectorTween;

    protected:
        void Write(engine::Transform& t, const engine::Vector3& v) override { t.SetLocalPosition(v); }
    };

    class TweenLocalScale : public VectorTween {
    public:
        using VectorTween::VectorTween;

    protected:
        void Write(engine::Transform& t, const engine::Vector3& v) override { t.SetLocalScale(v); }
    };

    // A tween along a spline (world or local position), optionally turning
    // the target to look along the curve. Writes no end value: its last step
    // samples the spline at that frame's eased parameter.
    class SplineTween : public TransformTween {
    public:
        SplineTween(engine::Transform* target, bool orient, std::shared_ptr<TweenSpline> spline, float time,
                    FloatLerpFunc lerp, DoneCallback done = nullptr);
        SplineTween(engine::Transform* target, bool orient, std::shared_ptr<TweenSpline> spline, float time,
                    Ease ease, DoneCallback done = nullptr)
            : SplineTween(target, orient, std::move(spline), time, GetFloatLerp(ease), std::move(done)) {}
        void Init(engine::Transform* target, bool orient, std::shared_ptr<TweenSpline> spline);
        void Update(float deltaTime) override;
        bool orient = false;
        std::shared_ptr<TweenSpline> spline;

    protected:
        virtual void WritePosition(engine::Transform& t, const engine::Vector3& p) = 0;
        FloatLerpFunc lerp_;
    };

    class TweenSplinePosition : public SplineTween {
    public:
        using SplineTween::SplineTween;

    protected:
        void WritePosition(engine::Transform& t, const engine::Vector3& p) override { t.SetPosition(p); }
    };

    class TweenSplineLocalPosition : public SplineTween {
    public:
        using SplineTween::SplineTween;

    protected:
        void WritePosition(engine::Transform& t, const engine::Vector3& p) override { t.SetLocalPosition(p); }
    };

    // World (TweenRotation) or local (TweenLocalRotation) rotation: the
    // normalised blend of start and end at the eased parameter.
    class RotationTween : public TransformTween {
    public:
        RotationTween(engine::Transform* target, const engine::Quaternion& start,
                      const engine::Quaternion& end, float time, FloatLerpFunc lerp,
                      DoneCallback done = nullptr);
        RotationTween(engine::Transform* target, const engine::Quaternion& start,
                      const engine::Quaternion& end, float time, Ease ease, DoneCallback done = nullptr)
            : RotationTween(target, start, end, time, GetFloatLerp(ease), std::move(done)) {}
        void Init(engine::Transform* target, const engine::Quaternion& start, const engine::Quaternion& end);
        void Update(float deltaTime) override;
        engine::Quaternion start, end;

    protected:
        virtual void Write(engine::Transform& t, const engine::Quaternion& q) = 0;
        FloatLerpFunc lerp_;
    };

    class TweenRotation : public RotationTween {
    public:
        using RotationTween::RotationTween;

    protected:
        void Write(engine::Transform& t, const engine::Quaternion& q) override { t.SetRotation(q); }
    };

    class TweenLocalRotation : public RotationTween {
    public:
        using RotationTween::RotationTween;

    protected:
        void Write(engine::Transform& t, const engine::Quaternion& q) override { t.SetLocalRotation(q); }
    };

    // A UI widget's alpha.
    class TweenWidgetAlpha : public TweenBase {
    public:
        TweenWidgetAlpha(engine::UIWidget* widget, float start, float end, float time, Ease ease,
                         DoneCallback done = nullptr);
        TweenWidgetAlpha(engine::UIWidget* widget, float start, float end, float time, FloatLerpFunc lerp,
                         DoneCallback done = nullptr);
        void Init(engine::UIWidget* widget, float start, float end);
        void Update(float deltaTime) override;
        bool IsDone() const override;
        engine::UIWidget* widget() const { return widget_.Get(); }
        float start, end;

    private:
        engine::Ref<engine::UIWidget> widget_;
        float invTime_ = 0;
        FloatLerpFunc lerp_;
        bool stopped_ = false;
    };

    // Ticks one tween per frame; removes itself when the tween is done
    // (the object stays) unless isFinishDeleteMyself is cleared.
    class Runner : public engine::Behaviour {
    public:
        TweenPtr tw;
        bool isFinishDeleteMyself = true;

    protected:
        void Update() override;
    };

    // Ticks its tweens together once started (isFinish cleared); finishes
    // when all are done.
    class ListRunner : public engine::Behaviour {
    public:
        bool isFinishDeleteMyself = true;
        bool isFinish = true;
        void Add(TweenPtr tween);
        void Remove(const TweenPtr& tween);
        void Clear();
        const std::vector<TweenPtr>& tweens() const { return tweens_; }

    protected:
        void Update() override;

    private:
        std::vector<TweenPtr> tweens_;
    };

    // Adds a Runner for the tween to the object.
    static Runner* RunTween(engine::SceneObject* go, TweenPtr tween);
};

}  // namespace client
