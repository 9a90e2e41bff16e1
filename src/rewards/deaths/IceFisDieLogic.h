#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The ice death: the scripts freeze the pool for 10 s while this death
// plays the freeze effect and counts the time down on a panel near the
// killer's seat. A new ice death while it runs starts this one over; an
// opponent's ice counts on a panel of its own. Its victims are not killed
// here.
class IceFisDieLogic : public SpecialMonsterDie {
public:
    static constexpr float kFreezeSeconds = 10;
    // It ends with its panel, half a second after 0.
    static constexpr float kEndMargin = SpecialDieUiIceFish::kEndMargin;

    engine::Ref<engine::SceneObject> freezeEffect;
    engine::Ref<SpecialDieUi> opponentUi;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override;
    void OnNetResult(std::int32_t, const std::vector<Victim>&, bool) override {}
    float remaining() const { return remaining_; }

protected:
    // Asks the scripts to freeze the pool; the ice pays nothing.
    void CollectBonus() override;
    void CreateScoreUi() override;
    void ShowScore() override {}
    void Update() override;
    void Finish() override;

private:
    void PlayFreeze();
    float remaining_ = kFreezeSeconds;
};

}  // namespace client
