#pragma once

#include <deque>
#include <vector>

#include "combat/fire/BaseSkill.h"
#include "combat/fire/TwistLaserPoints.h"
#include "engine/render/Renderer.h"

namespace client {

// The bent beam: light points leave the cannon mouth each frame in the
// cannon's direction and fly straight, so turning the cannon bends the line
// through them. The local cannon turns one degree a frame towards the
// pointer and its angles go to the others in batches; other players'
// cannons replay the angles received. Catches every 0.3 s, up to the
// attack count, along the line.
class SkillTwistLaser : public BaseSkill {
public:
    static constexpr float GENERATE_POINT_CD = TwistLaserPoints::GENERATE_POINT_CD;
    static constexpr float POINT_SPEED = TwistLaserPoints::POINT_SPEED;
    static constexpr float kPi = 3.1415927f;

    SkillTwistLaser() {
        bulletType = -3;
        netType = -3;
    }
    void Init(ISoldier& owner, SkillCfgItem* cfg, SkillResCfgItem* resCfg, Callback onFire,
              Callback onEnd) override;
    void OnSyncFireData(const engine::ValueList& args) override;
    void Fire() override;
    void PlayBulletEffect(float seconds) override { BaseSkill::PlayBulletEffect(seconds + 0.4f); }
    void Catch() override;
    void OnTimeOut() override;

    void InitPointRoot();
    const std::vector<engine::Vector3>& GetPointsPos() { return points_.Positions(); }
    std::int32_t fireGunRot() const { return angle; }
    void SetFireGunRot(std::int32_t value) { angle = value; }

    engine::SceneObject* beam() const { return beam_.Get(); }
    engine::LineRenderer* beamLine() const { return line_.Get(); }
    const TwistLaserPoints& points() const { return points_; }
    std::int32_t attackCount() const { return attackCount_; }
    std::int32_t catchTests() const { return catchTests_; }
    const std::vector<std::int32_t>& anglesToSend() const { return toSend_; }
    const std::deque<std::int32_t>& anglesReceived() const { return received_; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::SceneObject> beam_;
    engine::Ref<engine::LineRenderer> line_;
    TwistLaserPoints points_;
    float attackTimer_ = 0;
    std::int32_t attackCount_ = 0;
    std::int32_t catchTests_ = 0;
    float syncTimer_ = 0.3f;
    std::vector<std::int32_t> toSend_;
    std::deque<std::int32_t> received_;
    std::vector<std::int32_t> scratch_;
};

}  // namespace client
