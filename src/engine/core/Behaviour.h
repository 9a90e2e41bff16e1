#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched off: a disabled behaviour gets no
// Start, Update, LateUpdate or FixedUpdate, and OnDisable/OnEnable run as
// the flag changes. Its routines keep running.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;
};

}  // namespace engine
