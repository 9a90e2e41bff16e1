#pragma once

#include <string>

#include "engine/core/Time.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The ice death: its fish die at once and the pool stays frozen for 10 s,
// counted down on a panel near the killer's seat; a new ice death while
// frozen starts the same one over.
class IceFisDieLogic : public SpecialMonsterDie {
public:
    static constexpr float kFreezeSeconds = 10;
    static constexpr float kEndMargin = -0.5f;

    // An opponent's ice counts on a panel of its own.
    engine::Ref<SpecialDieUi> opponentUi;

    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Ice;
        KillMonsters();
    }
    float remaining() const { return remaining_; }

protected:
    void CreateScoreUi() override {
        engine::Ref<SpecialDieUi>& slot = isOpponent ? opponentUi : scoreUi;
        if (!slot.Get()) slot = MakeScoreUi<SpecialDieUiIceFish>(1001, 85, false, isOpponent);
        remaining_ = kFreezeSeconds;
        if (auto* ui = slot.Get()) ui->ShowValue(static_cast<std::int64_t>(kFreezeSeconds));
    }
    void ShowScore() override {}
    void Update() override {
        remaining_ -= engine::Time::deltaTime();
        if (remaining_ > kEndMargin) return;
        DestroyContainer();
        Finish();
    }
    void Finish() override {
        destroyDelay = 0;
        DestroySelf();
    }

private:
    float remaining_ = kFreezeSeconds;
};

}  // namespace client
