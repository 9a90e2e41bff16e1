#pragma once

#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The bomb death: its fish die at once, then it waits for the server's
// result of the fish the blast hit (net type -1).
class BombFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_Bomb;
        KillMonsters();
    }
    bool HasServerResult() const { return hasServerResult_; }
    // The server's result of the bomb's hit report: its fish die once.
    void OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool) override {
        if (netType != -1 || hasServerResult_) return;
        hasServerResult_ = true;
        victims = list;
        totalGold = ownVictim.bonus;
        for (const Victim& v : list) totalGold += v.bonus;
        KillMonsters();
        ShowScore();
    }

protected:
    void CreateScoreUi() override {
        scoreUi = MakeScoreUi<SpecialDieUi>(1004, 86, true, isOpponent);
        if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
    }
    void ShowScore() override { ShowScoreThenDestroy(); }
    void Finish() override {}

private:
    bool hasServerResult_ = false;
};

}  // namespace client
