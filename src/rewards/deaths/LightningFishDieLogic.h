#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The lightning death: its fish die at once and the panel counts their gold.
class LightningFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Lightning;
        KillMonsters();
        ShowScore();
    }

protected:
    void CreateScoreUi() override {
        scoreUi = MakeScoreUi<SpecialDieUi>(1002, 87, false, isOpponent);
        if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
    }
    void ShowScore() override { ShowScoreThenDestroy(); }
    void Finish() override {}
};

}  // namespace client
