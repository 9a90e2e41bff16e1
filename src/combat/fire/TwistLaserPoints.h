#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace client {

// The light points of a bent beam: a start node turned to the cannon's
// angle, a root the points hang under, the points in flight (oldest first)
// and a pool of finished ones. A point leaves every GENERATE_POINT_CD
// seconds (at most one a frame) and flies 5.5 units in the start node's
// direction. Belongs to a component whose object holds both nodes.
class TwistLaserPoints {
public:
    static constexpr float GENERATE_POINT_CD = 0.003f;
    static constexpr float POINT_SPEED = 1.4f;
    static constexpr float kFlight = 5.5f;

    TwistLaserPoints() = default;
    TwistLaserPoints(const TwistLaserPoints&) = delete;
    TwistLaserPoints& operator=(const TwistLaserPoints&) = delete;

    // Makes "laserStartPointNode" at the world point and "laserPointRoot",
    // both under the owner.
    void Init(engine::SceneObject* owner, const engine::Vector3& start);
    // The point timer; one point when it is due and both nodes exist.
    void Step(float dt, std::int32_t angle, bool isTop);
    // With at least two points in flight: the beam shows and its line runs
    // through them, oldest first.
    void UpdateLine(engine::SceneObject* beam, engine::LineRenderer* line);
    // World positions of the points in flight, oldest first (the list is
    // this object's own, valid until the next call).
    const std::vector<engine::Vector3>& Positions();

    size_t count() const { return points_.size(); }
    size_t pooled() const { return pool_.size(); }
    engine::SceneObject* startNode() const { return startNode_.Get(); }
    engine::SceneObject* root() const { return root_.Get(); }
    const engine::Vector3& lastPointEnd() const { return lastPointEnd_; }
    void Reset() {
        timer_ = 0;
        lastPointEnd_ = engine::Vector3::zero;
    }

private:
    void Emit(std::int32_t angle, bool isTop);
    void Return(engine::SceneObject* point);

    engine::Ref<engine::SceneObject> startNode_;
    engine::Ref<engine::SceneObject> root_;
    std::vector<engine::SceneObject*> points_;
    std::deque<engine::SceneObject*> pool_;
    std::vector<engine::Vector3> positions_;
    engine::Vector3 lastPointEnd_;
    float timer_ = 0;
};

}  // namespace client
