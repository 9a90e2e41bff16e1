#pragma once

#include "combat/fire/BaseSkill.h"
#include "engine/core/Routine.h"

namespace client {

// Seven shells fanned across the half circle, 0.15 s apart, then a rain of
// twenty nets on random points of the screen, 0.06 s apart; the even nets
// catch until the attack count is reached.
class SkillFullScreenFire : public BaseSkill {
public:
    SkillFullScreenFire() {
        bulletType = -3;
        netType = -3;
    }
    void Fire() override;

    std::int32_t rainStep() const { return rainStep_; }
    std::int32_t hitCount() const { return hitCount_; }
    std::int32_t catchTries() const { return catchTries_; }

private:
    void FanStep(std::int32_t r);
    engine::Routine Rain();

    std::int32_t rainStep_ = 0;
    std::int32_t hitCount_ = 0;
    std::int32_t netCount_ = 0;
    std::int32_t catchTries_ = 0;
};

}  // namespace client
