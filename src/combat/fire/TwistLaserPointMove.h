#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// Moves one light point of a bent beam straight from its start to its end
// at a share of the way per second; two frames after arriving it is
// deactivated and handed back.
class TwistLaserPointMove : public engine::Behaviour {
public:
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float pointSpeed = 1.4f;
    std::function<void(engine::SceneObject*)> onTwistLaserPointMoveEnd;

    float elapsed() const { return elapsed_; }
    float progress() const { return progress_; }
    // Starts a new flight from its counters' zero.
    void Restart() {
        elapsed_ = 0;
        progress_ = 0;
        framesPast_ = 0;
    }

protected:
    void Awake() override { Restart(); }
    void Update() override;

private:
    float elapsed_ = 0;
    float progress_ = 0;
    int framesPast_ = 0;
};

}  // namespace client
