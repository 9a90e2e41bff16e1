#pragma once

#include <memory>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/runtime/ThreadTimer.h"

namespace client {

// A projector: once a second, on a timer thread, the matrix from world
// space to the projector's texture space, from the projector's transform
// (copied every frame) and its lens. The two matrices cross threads whole,
// under one lock.
class ravoLight : public engine::Behaviour {
public:
    ravoLight() = default;
    // A copy takes the scene values; its matrices and timer start afresh.
    ravoLight(const ravoLight& o)
        : engine::Behaviour(o), projector_tr(o.projector_tr), n(o.n), f(o.f), aspect(o.aspect), fov(o.fov) {}
    ~ravoLight() override;
    static void RegisterType();

    engine::Ref<engine::Transform> projector_tr;
    float n = 0.3f;
    float f = 50.0f;
    float aspect = 1.0f;
    float fov = 1.0f;  // full vertical angle, radians

    // Recomputes outer (the timer's work) from the lens and transform as
    // the last frame copied them.
    void Proj();
    engine::Matrix4x4 outer() const;
    engine::Matrix4x4 correction() const { return correction_; }
    engine::Matrix4x4 world2ProjView() const;
    bool timerRunning() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    mutable std::mutex mutex_;
    engine::Matrix4x4 correction_;
    engine::Matrix4x4 world2ProjView_;
    engine::Matrix4x4 outer_ = engine::Matrix4x4::Zero();
    struct Lens {
        float n, f, aspect, fov;
    } lens_{0.3f, 50.0f, 1.0f, 1.0f};  // the timer's copy of the fields
    bool reportedBadLens_ = false;
    std::unique_ptr<engine::ThreadTimer> t_;
};

}  // namespace client
