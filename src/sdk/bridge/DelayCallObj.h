#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace client::OrbSdk {

// Runs an action once after a delay of frame time, on a scene object of its
// own ("OrbSdk.DelayCallObj") that goes when the action has run, even when
// the action throws (the exception then goes on to the frame loop).
class DelayCallObj : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "OrbSdk.DelayCallObj";

    // None when no action is given. A delay of 0 runs on the next frame.
    static DelayCallObj* Call(std::function<void()> action, float delaySeconds);

protected:
    void Update() override;

private:
    std::function<void()> action_;
    float delay_ = 0;
    float elapsed_ = 0;
};

}  // namespace client::OrbSdk
