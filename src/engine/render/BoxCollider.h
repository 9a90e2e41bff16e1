#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box around a point of its object, as data for hit tests: nothing
// collides by itself. `center` and `size` are in the object's local space.
// A trigger takes part in hit tests without blocking anything physical (there
// is no physics here: the flag is kept for the callers that set it).
// Template type name "BoxCollider" with "center", "size" and "isTrigger".
class BoxCollider : public Behaviour {
public:
    Vector3 center;
    Vector3 size{1, 1, 1};
    bool isTrigger = false;

    // Whether a point of the object's local space lies inside on x and y
    // (z is not tested).
    bool ContainsLocalXY(const Vector3& local) const {
        return local.x >= center.x - size.x / 2 && local.x <= center.x + size.x / 2 &&
               local.y >= center.y - size.y / 2 && local.y <= center.y + size.y / 2;
    }

    // Registers "BoxCollider" (the render components do this).
    static void RegisterType();
};

}  // namespace engine
