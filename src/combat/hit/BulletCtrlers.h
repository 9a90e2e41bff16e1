#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "combat/hit/BaseBullet.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

class MonsterUnit;
class BulletCurve;

// What the controllers see of the bullet they steer.
class IControlledBullet {
public:
    virtual ~IControlledBullet() = default;
    virtual engine::Transform* GetTransform() = 0;
    virtual BaseBullet* GetBaseBullet() = 0;
    virtual engine::Vector3 GetVelocity() const = 0;
    virtual engine::Vector3 GetTargetPos() const = 0;
    virtual void SetVelocity(const engine::Vector3& v) = 0;
    virtual const WeaponCfgItem* GetWeaponCfg() const = 0;
    virtual const WeaponResCfgItem* GetWeaponResCfg() const = 0;
    virtual std::int32_t GetChairId() const = 0;
};

// Passes a hit that the bullet flies on from to its hit report.
using HitReport = std::function<void(const TransformList& fish)>;

// The base of the six controllers of a normal bullet: the owner and its
// rows, taken again at every shot so that counts and guards start fresh.
class BulletBaseCtrler {
public:
    virtual ~BulletBaseCtrler() = default;
    virtual void Init(IControlledBullet& owner);

protected:
    // The seat's fire talent of that name ("lightning", "target", "follow").
    std::int32_t Talent(const char* name) const;
    // The weapon row, or a row of defaults when the shot had none.
    const WeaponCfgItem& weapon() const;

    IControlledBullet* owner_ = nullptr;
    engine::Transform* trans_ = nullptr;
    BaseBullet* bullet_ = nullptr;
    const WeaponCfgItem* weapon_ = nullptr;
    const WeaponResCfgItem* res_ = nullptr;
};

// Bounces at the border as often as the weapon's `pingpong` allows.
class BulletPingpongCtrler : public BulletBaseCtrler {
public:
    void Init(IControlledBullet& owner) override;
    // After a border contact (the velocity already flipped): false once the
    // bounces are used up; else the bullet turns to its new velocity.
    bool TryBounce();
    std::int32_t bounces() const { return count_; }

private:
    std::int32_t count_ = 0;
};

// Counts the hits a bullet flies on from, with a short guard after each
// during which further hits are swallowed unreported.
class BulletGuardedCtrler : public BulletBaseCtrler {
public:
    static constexpr float kGuardSeconds = 0.05f;
    void Init(IControlledBullet& owner) override;
    void Step(float dt);

protected:
    enum class Count { Swallowed, Ends, Taken };
    // Swallowed within the guard; else the hit counts: at the limit it ends
    // the flight, below it the guard starts.
    Count CountHit(std::int32_t limit);

private:
    float guard_ = 0;
    std::int32_t count_ = 0;
};

// Pierces fish: the first `through` - 1 hits are reported and flown
// through, the hit after them ends the flight.
class BulletThroughCtrler : public BulletGuardedCtrler {
public:
    // True: the hit is taken and the bullet flies on.
    bool TryPierce(const TransformList& targets, const HitReport& report);
};

// Rebounds off the first fish of a hit, as often as `convolute` - 1 allows.
class BulletConvoluteCtrler : public BulletGuardedCtrler {
public:
    bool TryRebound(const TransformList& targets, const HitReport& report);

private:
    void Rebound(engine::Transform* fish);
};

// Chains a hit to the first fish of the fish manager that are on screen.
class BulletLightningCtrler : public BulletBaseCtrler {
public:
    // Room for a full net and its chain from the start, so that later
    // shots of a pooled bullet do not grow the lists.
    static constexpr size_t kListRoom = 32;
    BulletLightningCtrler() {
        list_.reserve(kListRoom);
        units_.reserve(kListRoom);
    }
    static constexpr std::int32_t kChainEffect = 62;
    static constexpr std::int32_t kSparkEffect = 61;
    static constexpr float kEffectSeconds = 0.2f;
    void Init(IControlledBullet& owner) override;
    // The targets, followed by every collider node of the on-screen fish
    // among the first `limit` fish of the manager's walk (the same fish may
    // come twice); the targets themselves without a limit. The list is the
    // controller's own and holds until its next call.
    const TransformList& Lightning(const TransformList& targets);
    std::int32_t limit() const { return limit_; }

private:
    void DrawChain();
    std::int32_t limit_ = 0;
    TransformList list_;
    std::vector<MonsterUnit*> units_;
};

// Flies to the locked point and explodes there, passing over fish on the way.
class BulletTargetCtrler : public BulletBaseCtrler {
public:
    void Init(IControlledBullet& owner) override;
    bool IsActive() const { return active_; }
    // The point was passed, or the bullet flies away from it.
    bool IsReachTargetPos() const;
    void Deactivate() { active_ = false; }

private:
    engine::Vector3 target_;
    engine::Vector3 direction_;
    bool active_ = false;
    bool curvesLooked_ = false;
    std::vector<engine::Ref<BulletCurve>> curves_;
};

// Homes in on a fish. The local seat's follow bullets go for the fish the
// player points at (or the remembered or richest one); other seats' keep
// their own target or go for the richest fish and leave the local choice
// alone.
class BulletFollowCtrler : public BulletBaseCtrler {
public:
    static constexpr float kReachSquared = 0.01f;
    static constexpr float kAimDepth = 2.0f;
    void Init(IControlledBullet& owner) override;
    void SetTargetMonster(std::int64_t guid) { targetGuid_ = guid; }
    // The current target's guid, -1 without one.
    std::int64_t GetTargetMonsterGuid() const;
    // The local seat's bullets that do not follow take the follow marker away.
    bool IsFollowBullet();
    bool follows() const { return follow_; }
    void FollowMoveBullet();
    bool IsReachTargetPos() const;
    MonsterUnit* currentTarget() const { return current_.Get(); }

    // The local player's follow choice: the remembered fish while it is fit
    // and the pointer is not held on the play field, else the fish nearest
    // the held pointer or the richest fish on screen (remembered).
    static MonsterUnit* GetTargetMonster();
    // Another seat's choice: the richest fish on screen, remembering nothing.
    static MonsterUnit* GetRichestMonster();
    static MonsterUnit* fixedMonsterUnit() { return s_fixedMonsterUnit.Get(); }
    static void ResetChoice() { s_fixedMonsterUnit.Reset(); }

private:
    bool IsMine() const;
    MonsterUnit* Choose() const { return IsMine() ? GetTargetMonster() : GetRichestMonster(); }
    void Announce(MonsterUnit* unit);
    engine::Transform* AimNode(MonsterUnit* unit) const;

    static engine::Ref<MonsterUnit> s_fixedMonsterUnit;

    std::int64_t targetGuid_ = -1;
    engine::Ref<MonsterUnit> current_;
    engine::Vector3 target_;
    bool hasTarget_ = false;
    float speed_ = -1;
    bool follow_ = false;
    engine::ValueList buffArgs_;
};

}  // namespace client
