#pragma once

#include <limits>

#include "engine/math/Vector3.h"

namespace engine {

class BoxCollider;

// What a ray cast found: the nearest entry point into a collider.
struct RaycastHit {
    Vector3 point;
    float distance = 0;
    BoxCollider* collider = nullptr;
};

// Ray casts against the box colliders of the scene, taken as data: each
// enabled collider on an active object whose layer is in the mask, turned,
// scaled and placed with its object. A ray that starts inside a box does not
// hit it.
class Physics {
public:
    static constexpr int kAllLayers = ~0;

    // Whether the ray from `origin` along `direction` (any length, not zero)
    // enters a collider within `maxDistance`; the nearest one goes into `hit`.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = kAllLayers);
};

}  // namespace engine
