/*
 * Turns pointer input into a decaying spin of the object. Start fixes the model's screen position
 * once; Update first decides from presses and releases whether spinning is on, then takes new
 * speeds from a moving finger, decays them and rotates.
 */
#include "ui/panels/Drag3dObj.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {
// Clamps to ±1, then moves towards 0 by `by`, not past it.
float Decay(float v, float by) {
    // A speed of 4 becomes 1 first; with `by` 0.006 (a 0.02 s frame) it ends at 0.994. Full speed
    // therefore dies out in about 3.3 s.
    v = std::clamp(v, -1.0f, 1.0f);
    if (v > 0) return std::max(0.0f, v - by);
    if (v < 0) return std::min(0.0f, v + by);
    return 0;
}
}  // namespace

void Drag3dObj::Start() {
    speedX_ = speedY_ = 0;
    if (!targetCam) targetCam = GlobalObjs::s_nguiCam;
    if (const engine::Camera* cam = targetCam.Get()) {
        screenPos_ = cam->WorldToScreenPoint(transform().position());
        // Press distances are measured in the screen plane, so the depth is dropped.
        screenPos_.z = 0;
    }
}

void Drag3dObj::Update() {
    using engine::Input;
    const bool touching = Input::touchCount() > 0;
    const engine::Touch first = Input::GetTouch(0);
    const bool pressed =
        Input::GetMouseButtonDown(0) || (touching && first.phase == engine::TouchPhase::Began);
    const bool released = Input::PointerReleased();
    if (pressed) {
        const engine::Vector3 m = Input::mousePosition();
        const engine::Vector2 at = touching ? first.position : engine::Vector2(m.x, m.y);
        const float dx = at.x - screenPos_.x, dy = at.y - screenPos_.y;
        if (std::sqrt(dx * dx + dy * dy) > kPressRadius) {
            // The speeds are kept, so a frozen spin goes on from where it stopped.
            dragging_ = false;
            return;
        }
        dragging_ = true;
    } else if (released) {
        // A release anywhere turns spinning on, also after a press outside the radius.
        dragging_ = true;
    }
    // False until the first near press or release, so a speed given through SetSpeed waits until
    // then.
    if (!dragging_) return;

    if (Input::touchCount() == 1 && first.phase == engine::TouchPhase::Moved) {
        speedX_ = Input::GetAxis("Mouse X");
        speedY_ = Input::GetAxis("Mouse Y");
    }
    const float by = kDecay * engine::Time::deltaTime();
    speedX_ = Decay(speedX_, by);
    // World axes keep the turn direction the same however the model is already tilted.
    transform().Rotate(engine::Vector3(0, -1, 0), speedX_ * 10, engine::Space::World);
    if (canDragY) {
        speedY_ = Decay(speedY_, by);
        transform().Rotate(engine::Vector3(1, 0, 0), speedY_ * 10, engine::Space::World);
    }
}

void Drag3dObj::RegisterType() {
    engine::ComponentRegistry::Register<Drag3dObj>("Drag3dObj", [](engine::FieldList<Drag3dObj>& f) {
        f.Field("targetCam", &Drag3dObj::targetCam).Field("canDragY", &Drag3dObj::canDragY);
    });
}

}  // namespace client
