#pragma once

#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "rewards/FishScatteringCfg.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The scattering death: the fish bursts into rings of new fish swimming
// out from where it died, one ring per pattern delay, then the death goes.
// No effects, no panel, nothing sent; the new fish's guids follow the dead
// fish's guid in steps of 5.
class ScatteringFishDieLogic : public SpecialMonsterDie {
public:
    static constexpr std::uint32_t kGuidStep = 5;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override;

    // The guid after `guid`: a step on, wrapping to a small positive guid
    // once it would read as negative.
    static std::uint32_t NextGuid(std::uint32_t guid, std::uint32_t step = kGuidStep);

protected:
    void OnDestroy() override;

private:
    static engine::Routine Spawn(ScatteringFishDieLogic* self);

    FishScatteringItem pattern_;  // a copy: the table may be loaded again meanwhile
    engine::Vector3 centre_;
    std::uint32_t nextGuid_ = 0;
    std::int32_t ringIndex_ = 0;
    std::int32_t pathType_ = 0;
};

}  // namespace client
