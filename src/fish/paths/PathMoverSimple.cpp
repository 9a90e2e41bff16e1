/*
 * Steers a transform by turning it towards a target point and pushing it along its own forward
 * axis, so it curves rather than heading straight there. Init picks the first target, and Update
 * picks the next when the estimated travel time runs out, whether or not the point was reached.
 */
#include "fish/paths/PathMoverSimple.h"

#include "engine/core/Time.h"

namespace client {

using engine::Quaternion;
using engine::Vector3;

bool PathMoverSimple::Init(CPathPtr path) {
    Reset();
    path_ = std::move(path);
    if (!path_) return false;
    speedMultiplier = 1.6f;
    PickTarget();
    return true;
}

void PathMoverSimple::PickTarget() {
    const auto& points = path_->points();
    if (points.empty()) return;
    const int index = DrawRange(0, static_cast<int>(points.size()));
    lastPointIndex = index;
    position_ = points[static_cast<size_t>(index)];
    engine::Transform* t = transform();
    // An estimate of the travel time: 8 units at speed 1 and multiplier 1.6 give 5 seconds.
    // Without a transform there is no distance to measure, and 1 second is used.
    timeToTarget = t ? Vector3::Distance(t->localPosition(), position_) / (speed * speedMultiplier) : 1.0f;
    timeSinceTarget = 0;
    turnMultiplier = DrawValue() + 0.75f;
}

void PathMoverSimple::SetTransform(engine::Transform* t) {
    transform_ = t;
    if (t) t->SetLocalPosition(position_);
}

void PathMoverSimple::Update() {
    engine::Transform* t = transform();
    if (!t || !path_) return;
    const float a = engine::Time::deltaTime() * speedFactor;
    const Vector3 pos = t->localPosition();
    const float multiplier = speedMultiplier;
    Vector3 dir;
    float turn;
    if (!paused) {
        speedMultiplier += (turnMultiplier - speedMultiplier) * a;
        timeSinceTarget += a;
        if (timeSinceTarget >= timeToTarget) PickTarget();
        dir = position_ - pos;
        turn = turnMultiplier * speed * a * 0.4f;
    } else {
        engine::Transform* viewer = viewer_.Get();
        if (!viewer) return;
        engine::Transform* parent = t->parent();
        // Local rotation is relative to the parent, so the viewer's position is brought into the
        // parent's space first.
        Vector3 eye = parent ? parent->InverseTransformPoint(viewer->position()) : viewer->position();
        dir = eye - pos;
        turn = turnMultiplier * a * 3.0f;
    }
    if (dir != Vector3::zero)
        t->SetLocalRotation(
            Quaternion::Slerp(t->localRotation(), Quaternion::LookRotation(dir, Vector3::up), turn));
    if (!paused) t->SetLocalPosition(pos + t->forward() * speed * multiplier * a);
}

}  // namespace client
