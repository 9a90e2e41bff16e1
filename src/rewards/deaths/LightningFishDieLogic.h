#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The lightning death: its fish die at once.
class LightningFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list, bool opponent,
                    std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Lightning;
        KillMonsters();
        DestroySelf();
    }

};

}  // namespace client
