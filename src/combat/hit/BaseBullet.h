#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace client {

struct WeaponCfgItem;
class WeaponResCfgItem;
using TransformList = std::vector<engine::Transform*>;

// What the hit report of a bullet sees of it.
class IBullet {
public:
    virtual ~IBullet() = default;
    virtual std::int32_t GetFireId() const = 0;
    virtual engine::Transform* GetTransform() = 0;
};

// The hit report: the bullet and the fish collider nodes its hit touched
// (empty when it touched none). Called once when a bullet ends and, for
// piercing and rebounding bullets, for every hit it flies on from.
using BulletReport = std::function<void(IBullet& bullet, const TransformList& fish)>;

// One shot as the attack coordinator hands it over: the weapon row and its
// resource row (both the tables'), the start and target points, the angle
// in degrees (90 straight up, 0 to the left), the firing chair, the locked
// fish (-1 for none), the hit report and the fire id that the fish-net
// report lists.
struct BulletShot {
    const WeaponCfgItem* weapon = nullptr;
    const WeaponResCfgItem* res = nullptr;
    engine::Vector3 from;
    engine::Vector3 to;
    float angle = 90;
    std::int32_t chairId = -1;
    std::int64_t targetGuid = -1;
    BulletReport report;
    std::int32_t fireId = -1;
};

// The base of every bullet: the shot's values, the time since the shot and
// whether the bullet has ended. Bullet objects are parked and reused per
// template, never destroyed in play. Main thread only.
class BaseBullet : public engine::Behaviour, public IBullet {
public:
    BaseBullet() = default;
    BaseBullet(const BaseBullet& o) : engine::Behaviour(o) {}

    std::int32_t GetFireId() const override { return fireId; }
    engine::Transform* GetTransform() override { return trans_; }

    // Takes the shot's values; elapsed time 0, not finished.
    virtual void Init(const BulletShot& shot);
    virtual void Recycle() {}
    virtual void OnHit(const TransformList& fish) {}
    // Shakes the camera when the resource row names a shake.
    virtual void Finish(const TransformList& fish);

    // The bullet template the object was made from.
    std::int32_t templateId = 0;
    float elapsed = 0;
    bool finished = false;
    std::int32_t chairId = -1;
    std::int32_t fireId = -1;
    engine::Vector3 targetPos;
    std::int64_t targetGuid = -1;
    const WeaponCfgItem* weaponCfg = nullptr;
    const WeaponResCfgItem* weaponResCfg = nullptr;
    BulletReport report;

protected:
    void Awake() override;
    // Adds the frame time to the elapsed time.
    void Update() override;
    // Calls the hit report when there is one.
    void Report(const TransformList& fish);

    engine::Transform* trans_ = nullptr;
};

}  // namespace client
