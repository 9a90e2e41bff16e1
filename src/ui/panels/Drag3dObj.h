#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace client {

// Spins a 3D model preview with the finger: a one-finger move sets the spin
// speed, which decays by 0.3 a second towards rest. A press more than 180
// pixels from the model freezes the spin until the next release. Template
// type name "Drag3dObj" (fields "targetCam", "canDragY").
class Drag3dObj : public engine::Behaviour {
public:
    static void RegisterType();

    static constexpr float kPressRadius = 180.0f;
    static constexpr float kDecay = 0.3f;

    // The camera the model is seen through; the UI camera when not set.
    engine::Ref<engine::Camera> targetCam;
    bool canDragY = false;

    float speedX() const { return speedX_; }
    float speedY() const { return speedY_; }
    bool dragging() const { return dragging_; }
    void SetSpeed(float x, float y) {
        speedX_ = x;
        speedY_ = y;
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 screenPos_;
    bool dragging_ = false;
    float speedX_ = 0;
    float speedY_ = 0;
};

}  // namespace client
