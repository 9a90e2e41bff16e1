#pragma once

#include "combat/hit/BaseBullet.h"
#include "combat/hit/BulletCtrlers.h"

namespace client {

// A bullet that flies straight at the weapon's speed, bounces at the play
// field's border and registers its circle with the hit detector; its
// controllers decide at each hit whether it pierces, rebounds, chains
// lightning or ends. Follow bullets never register: they end at their
// target. Template type name "NormalBullet" with "bounceMargin" (how far
// inside the border it turns; a template without the component gets one
// with margin 0).
class NormalBullet : public BaseBullet, public IControlledBullet {
public:
    static constexpr float kRadius = 30;
    static constexpr float kNetRadius = 100;
    // At or below this frame rate other seats' bullets explode at the
    // border instead of bouncing.
    static constexpr int kLowFrameRate = 25;

    NormalBullet();
    NormalBullet(const NormalBullet& o);

    float bounceMargin = 0;
    engine::Vector3 velocity;

    void Init(const BulletShot& shot) override;
    void OnHit(const TransformList& fish) override;
    void Finish(const TransformList& fish) override;
    void Recycle() override;

    engine::Transform* GetTransform() override { return trans_; }
    BaseBullet* GetBaseBullet() override { return this; }
    engine::Vector3 GetVelocity() const override { return velocity; }
    engine::Vector3 GetTargetPos() const override { return targetPos; }
    void SetVelocity(const engine::Vector3& v) override { velocity = v; }
    const WeaponCfgItem* GetWeaponCfg() const override { return weaponCfg; }
    const WeaponResCfgItem* GetWeaponResCfg() const override { return weaponResCfg; }
    std::int32_t GetChairId() const override { return chairId; }

    // Clamps the new position inside the border less the margin and flips
    // the velocity's components at the edges it crossed; true when it did.
    bool BorderTest(const engine::Vector3& oldPos, engine::Vector3& newPos);

    const BulletPingpongCtrler& pingpong() const { return pingpong_; }
    const BulletLightningCtrler& lightning() const { return lightning_; }
    const BulletTargetCtrler& target() const { return target_; }
    const BulletFollowCtrler& follow() const { return follow_; }
    bool registered() const { return registered_; }

    static void RegisterType();

protected:
    void Update() override;

private:
    // The net at the bullet: what it holds of known fish (only the follow
    // target's in follow mode), with lightning; ends the flight when it holds
    // something or in follow mode, else the bullet flies on as an ordinary one.
    void Explode(bool followMode);
    void Unregister();
    // Back to the pool through the attack coordinator.
    void HandBack();

    BulletPingpongCtrler pingpong_;
    BulletThroughCtrler through_;
    BulletConvoluteCtrler convolute_;
    BulletLightningCtrler lightning_;
    BulletTargetCtrler target_;
    BulletFollowCtrler follow_;
    HitReport reportHit_;
    TransformList caught_;
    bool registered_ = false;
};

}  // namespace client
