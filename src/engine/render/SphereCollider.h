#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

// A sphere around a point of its object, as data for hit tests: nothing
// collides by itself. `center` is in the object's local space, `radius` in
// its local units. Template type name "SphereCollider" with "center" and
// "radius" (and the common "enabled").
class SphereCollider : public Behaviour {
public:
    Vector3 center;
    float radius = 0.5f;

    // Registers "SphereCollider" (the render components do this).
    static void RegisterType();
};

}  // namespace engine
