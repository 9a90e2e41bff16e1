/*
 * Emits light points from a start node on a timer and draws a line through those in flight. Step
 * calls Emit, which takes a point from the pool or makes one; when its mover ends the flight,
 * Return puts it back in the pool. Init must run first, since nothing is emitted without both
 * nodes.
 */
#include "combat/fire/TwistLaserPoints.h"

#include <algorithm>
#include <cmath>

#include "combat/fire/TwistLaserPointMove.h"

namespace client {

using engine::SceneObject;
using engine::Vector3;

void TwistLaserPoints::Init(SceneObject* owner, const Vector3& start) {
    SceneObject* node = SceneObject::Create("laserStartPointNode", owner);
    node->transform().SetPosition(start);
    startNode_ = engine::Ref<SceneObject>(node);
    root_ = engine::Ref<SceneObject>(SceneObject::Create("laserPointRoot", owner));
}

void TwistLaserPoints::Step(float dt, std::int32_t angle, bool isTop) {
    timer_ += dt;
    if (timer_ < GENERATE_POINT_CD) return;
    // Keeps only the remainder, so a long frame gives one point and no backlog: from zero, 0.016
    // covers five intervals of 0.003 and leaves 0.001.
    timer_ = std::fmod(timer_, GENERATE_POINT_CD);
    if (startNode_ && root_) Emit(angle, isTop);
}

void TwistLaserPoints::Emit(std::int32_t angle, bool isTop) {
    engine::Transform& start = startNode_->transform();
    // Points live under the root and go only with it (and with this).
    SceneObject* point = nullptr;
    if (!pool_.empty()) {
        point = pool_.front();
        pool_.pop_front();
    }
    if (!point) {
        point = SceneObject::Create("laserPoint", root_.Get());
        point->transform().SetPosition(start.position());
        point->transform().LookAt(start.position() + start.forward() * kFlight);
        auto* mover = point->AddComponent<TwistLaserPointMove>();
        mover->startPos = point->transform().position();
        mover->endPos = start.position() + start.forward() * kFlight;
        mover->pointSpeed = POINT_SPEED;
        // Set only on creation, and a pooled point keeps it; the positions and speed are written
        // again below for new and reused points alike. It captures this, so the object must
        // neither move nor die before its points.
        mover->onTwistLaserPointMoveEnd = [this](SceneObject* p) { Return(p); };
    }
    point->SetActive(true);
    point->transform().SetPosition(start.position());
    // Resetting the rotation first makes the angle absolute; otherwise each point would add its
    // turn to the last one's.
    start.SetLocalEulerAngles({90, 180, 0});
    start.Rotate(Vector3::up, static_cast<float>(angle + 90), engine::Space::Self);
    // A top seat flies the opposite way along the same axis.
    const Vector3 dir = start.forward() * (isTop ? -kFlight : kFlight);
    const Vector3 end = point->transform().position() + dir;
    lastPointEnd_ = end;
    point->transform().LookAt(end);
    if (auto* mover = point->GetComponent<TwistLaserPointMove>()) {
        mover->Restart();
        mover->startPos = point->transform().position();
        mover->endPos = end;
        mover->pointSpeed = POINT_SPEED;
    }
    points_.push_back(point);
}

void TwistLaserPoints::Return(SceneObject* point) {
    auto it = std::find(points_.begin(), points_.end(), point);
    // Erasing in place keeps the remaining points oldest first, the order in which the line is
    // drawn.
    if (it != points_.end()) points_.erase(it);
    pool_.push_back(point);
}

const std::vector<Vector3>& TwistLaserPoints::Positions() {
    positions_.clear();
    for (SceneObject* p : points_) positions_.push_back(p->transform().position());
    return positions_;
}

void TwistLaserPoints::UpdateLine(SceneObject* beam, engine::LineRenderer* line) {
    // With fewer than two points the beam and its line stay as they were; nothing is hidden here.
    if (points_.size() < 2) return;
    if (beam && !beam->activeSelf()) beam->SetActive(true);
    if (!line) return;
    line->positions.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) line->positions[i] = points_[i]->transform().position();
}

}  // namespace client
