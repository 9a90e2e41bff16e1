#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// The hidden entry to the scripts' GM panel. It lives on a scene object of
// its own ("Gm") from the first moment of start-up for the whole run; the
// tap sequence, access code and drawing are added on this component.
class Gm : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Gm";

    // Creates the "Gm" object with its component; a second call while it
    // exists does nothing.
    static void Init();
    // The live component, or null.
    static Gm* instance();
};

}  // namespace client
