/*
 * Builds a projector's world-to-texture matrix across two threads. Awake fills the constant
 * correction and only then starts the timer; Update copies the lens and the transform's matrix
 * under the lock; Proj, run by the timer, multiplies those copies into outer_. Readers take a
 * whole copy under the same lock, which is not recursive, so Proj must not call them.
 */
#include "effects/scene/RavoLight.h"

#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/runtime/ThreadTimer.h"
#include "foundation/log/GameLogger.h"

namespace client {

ravoLight::~ravoLight() {
    // The timer's callback captures this, so it must not outlive the object.
    if (t_) t_->Stop();
}

void ravoLight::Awake() {
    // Clip space to texture space: scale by a half, move by a half.
    correction_ = engine::Matrix4x4::identity;
    correction_(0, 0) = correction_(1, 1) = correction_(2, 2) = 0.5f;
    // After the divide by w, a clip x of -1 gives -0.5 + 0.5 = 0, and 1 gives 1.
    correction_(0, 3) = correction_(1, 3) = correction_(2, 3) = 0.5f;
    t_ = engine::ThreadTimer::Every(1000, [this] { Proj(); });
}

void ravoLight::Update() {
    std::lock_guard lock(mutex_);
    lens_ = {n, f, aspect, fov};
    if (engine::Transform* tr = projector_tr.Get()) world2ProjView_ = tr->worldToLocalMatrix();
}

void ravoLight::OnDestroy() {
    if (t_) t_->Stop();
}

void ravoLight::Proj() {
    std::lock_guard lock(mutex_);
    // These locals hide the public fields of the same names, which the frame thread may change at
    // any time.
    const auto [n, f, aspect, fov] = lens_;
    const float d = 1.0f / std::tan(fov * 0.5f);
    // With fov 1 and aspect 1, d and m00 are both 1 / tan(0.5), about 1.83. A zero fov or aspect,
    // or n equal to f, divides by zero and fails the finiteness check.
    const float m00 = d / aspect, m22 = (n + f) / (n - f), m23 = 2.0f * n * f / (n - f);
    if (!std::isfinite(d) || !std::isfinite(m00) || !std::isfinite(m22) || !std::isfinite(m23)) {
        // A lens without an image keeps the last good matrix.
        if (!reportedBadLens_)
            GameLogger::LogError("ravoLight Proj: fov " + std::to_string(fov) + ", aspect " + std::to_string(aspect) +
                                 ", n " + std::to_string(n) + " and f " + std::to_string(f) +
                                 " make no projection; the last one is kept");
        // Proj repeats every second, so the flag keeps a lasting bad lens to one log line until a
        // good lens clears it.
        reportedBadLens_ = true;
        return;
    }
    engine::Matrix4x4 projM = engine::Matrix4x4::Zero();
    projM(0, 0) = m00;
    projM(1, 1) = d;
    projM(2, 2) = m22;
    projM(2, 3) = m23;
    projM(3, 2) = 1.0f;
    reportedBadLens_ = false;
    outer_ = correction_ * projM * world2ProjView_;
}

engine::Matrix4x4 ravoLight::outer() const {
    std::lock_guard lock(mutex_);
    return outer_;
}

engine::Matrix4x4 ravoLight::world2ProjView() const {
    std::lock_guard lock(mutex_);
    return world2ProjView_;
}

bool ravoLight::timerRunning() const {
    return t_ && t_->IsActive();
}

void ravoLight::RegisterType() {
    engine::ComponentRegistry::Register<ravoLight>("ravoLight", [](engine::FieldList<ravoLight>& fl) {
        fl.Field("projector_tr", &ravoLight::projector_tr)
            .Field("n", &ravoLight::n)
            .Field("f", &ravoLight::f)
            .Field("aspect", &ravoLight::aspect)
            .Field("fov", &ravoLight::fov);
    });
}

}  // namespace client
