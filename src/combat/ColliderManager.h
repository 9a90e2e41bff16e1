#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// Screen-space hit detection for bullets, nets and beams. One component, on
// the scene object "ColliderManager".
class ColliderManager : public engine::Behaviour {
public:
    // Finds or creates the object "ColliderManager" and its component, once.
    static void Init();
    static ColliderManager* instance();

    // Scales world radii and widths into screen pixels: the larger screen
    // side over 1280, set when the manager starts.
    static float s_distanceMetricOnScreenFactor;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace client
