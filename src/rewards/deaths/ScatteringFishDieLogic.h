#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The scattering death: its fish die at once.
class ScatteringFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list, bool opponent,
                    std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Scattering;
        KillMonsters();
        DestroySelf();
    }

};

}  // namespace client
