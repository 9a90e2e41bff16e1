#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace client {

// Keeps another component off for `delayEnable` seconds after its object
// comes up, then enables it once. Template type name "TweenNormalProcess"
// with "delayEnable" and "enableMono" (a path to the component's object).
class TweenNormalProcess : public engine::Behaviour {
public:
    static void RegisterType();

    float delayEnable = 0;
    engine::Ref<engine::Behaviour> enableMono;

    // Destroys its own object (for an animation event).
    void DestroySelf();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace client
