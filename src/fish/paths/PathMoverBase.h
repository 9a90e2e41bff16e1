#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CPath.h"

namespace client {

// Moves one scene transform along a path, stepped once a frame by the
// movement that owns it. A plain object: it holds a handle to the
// transform, so a destroyed fish reads as having none.
class PathMoverBase {
public:
    virtual ~PathMoverBase() = default;

    virtual void Reset();
    virtual void SetSpeed(float s) { speed = s; }
    // A rate of 0 sets the factor at once; otherwise the factor approaches
    // it by at most `rate` a frame.
    virtual void SetSpeedFactor(float factor, float rate);
    // One frame's step.
    virtual void Update() {}
    virtual void SetTransform(engine::Transform* t) { transform_ = t; }
    virtual engine::Quaternion GetRotation() const { return engine::Quaternion::identity; }
    virtual engine::Vector3 GetPosition() const { return engine::Vector3::zero; }

    const CPathPtr& GetPath() const { return path_; }
    float GetSpeedFactor() const { return speedFactor; }
    float GetFactorRate() const { return factorRate; }
    engine::Transform* transform() const { return transform_.Get(); }

    // Where the mover's random draws come from: the shared generator unless
    // one is given (not owned).
    void SetRandom(engine::RandomGenerator* random) { random_ = random; }

    // The last point passed; -1 right after a closed path wraps.
    std::int32_t lastPointIndex = 0;
    float speed = 1;
    float speedFactor = 1;
    float factorRate = 0;
    float targetFactor = 0;
    // Seconds travelled in TimePath mode.
    float elapsed = 0;
    engine::Vector3 toTarget;
    // Set by the fish's animation controller to hold the fish.
    bool paused = false;

protected:
    float DrawRange(float lo, float hi);
    int DrawRange(int lo, int hiExclusive);
    float DrawValue();

    CPathPtr path_;
    engine::Ref<engine::Transform> transform_;
    engine::Vector3 position_;
    engine::RandomGenerator* random_ = nullptr;
};

}  // namespace client
