#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// The hidden server-information line, on a scene object of its own
// ("Criterion") created when the game carrier starts.
class Criterion : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Criterion";

    // Creates the "Criterion" object (once while it exists).
    static void Init();
    static Criterion* instance();
};

}  // namespace client
