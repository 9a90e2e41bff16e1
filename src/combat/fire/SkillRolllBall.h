#pragma once

#include <deque>
#include <vector>

#include "combat/fire/BaseSkill.h"
#include "combat/fire/SkillShell.h"

namespace client {

// A shell that becomes a rolling ball the player steers for the skill's
// duration; it catches at most every 0.4 s, twice its attack count in all.
class SkillRolllBall : public BaseSkill {
public:
    SkillRolllBall() {
        bulletType = -3;
        netType = -3;
    }
    void Init(ISoldier& owner, SkillCfgItem* cfg, SkillResCfgItem* resCfg, Callback onFire,
              Callback onEnd) override;
    void Fire() override;
    void Catch() override;
    void OnTimeOut() override;
    void OnSyncFireData(const engine::ValueList& args) override;

    engine::SceneObject* ball() const { return ball_.Get(); }
    const SkillShell& shell() const { return shell_; }
    std::int32_t hitCount() const { return hitCount_; }
    const std::vector<engine::Vector3>& outgoing() const { return outgoing_; }
    const std::deque<engine::Vector3>& incoming() const { return incoming_; }

protected:
    void Update() override;
    void FixedUpdate() override;
    // The ball's glide towards its last steering point.
    void LateUpdate() override;

private:
    void Steer(float dt);
    void MoveBallTo(const engine::Vector3& world, float seconds);

    // A straight local-position glide, reused every frame (the ball is
    // steered each frame, so a new tween a frame would allocate).
    struct Glide {
        engine::Vector3 from, to;
        float duration = 0, elapsed = 0;
        bool active = false;
    } glide_;

    SkillShell shell_;
    engine::Ref<engine::SceneObject> ball_;
    std::int32_t hitCount_ = 0;
    float catchTimer_ = 0;
    float syncTimer_ = 0.3f;
    std::vector<engine::Vector3> outgoing_;
    std::deque<engine::Vector3> incoming_;
    std::vector<engine::Vector3> scratch_;
};

}  // namespace client
