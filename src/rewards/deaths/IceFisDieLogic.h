#pragma once

#include <string>

#include "engine/core/Time.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The ice death: its fish die at once and the pool stays frozen for 10 s;
// a new ice death while frozen starts the same one over.
class IceFisDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Ice;
        KillMonsters();
        // A second ice fish while the pool is frozen starts the freeze over.
        remaining_ = kFreezeSeconds;
    }
    static constexpr float kFreezeSeconds = 10;
    float remaining() const { return remaining_; }

protected:
    void Update() override {
        if (remaining_ <= 0) return;
        remaining_ -= engine::Time::deltaTime();
        if (remaining_ <= 0) DestroySelf();
    }

private:
    float remaining_ = 0;
};

}  // namespace client
