#pragma once

#include "engine/core/Component.h"

namespace engine {

// A particle system's start values (constants), as state. Template type
// name "ParticleSystem"; fields as named here.
class ParticleSystem : public Component {
public:
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;  // seconds
};

}  // namespace engine
