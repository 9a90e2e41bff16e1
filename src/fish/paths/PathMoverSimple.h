#pragma once

#include "fish/paths/PathMoverBase.h"

namespace client {

// Wanders between randomly chosen points of a path, turning gradually
// towards each; while paused it turns to face the viewer instead.
class PathMoverSimple : public PathMoverBase {
public:
    bool Init(CPathPtr path);
    // Places the transform at the current target.
    void SetTransform(engine::Transform* t) override;
    void Update() override;
    // The current target point.
    engine::Vector3 GetPosition() const override { return position_; }
    // The transform a paused fish turns to face (the main camera); none:
    // a paused fish does not turn.
    void SetViewer(engine::Transform* viewer) { viewer_ = viewer; }

    float timeToTarget = 0;
    float timeSinceTarget = 0;
    float turnMultiplier = 1;
    float speedMultiplier = 1;

private:
    void PickTarget();

    engine::Ref<engine::Transform> viewer_;
};

}  // namespace client
