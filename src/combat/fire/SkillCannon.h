#pragma once

#include "combat/fire/BaseSkill.h"
#include "combat/fire/SkillShell.h"

namespace client {

// One shell that bursts into a net where it passes the aimed point.
class SkillCannon : public BaseSkill {
public:
    SkillCannon() { bulletType = -2; }
    void Fire() override;
    const SkillShell& shell() const { return shell_; }

    // Plays the first net at the point and catches under it 0.3 s later,
    // whether or not the skill has ended by then; nothing (logged) without
    // nets.
    static void Burst(const SkillHitContext& ctx, const SkillResCfgItem* res, float range,
                      const engine::Vector3& point, std::int32_t skillId);

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    SkillShell shell_;
};

}  // namespace client
