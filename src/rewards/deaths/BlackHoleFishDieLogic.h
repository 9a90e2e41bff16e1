#pragma once

#include <string>

#include "engine/core/Time.h"
#include "rewards/deaths/SpecialMonsterDie.h"

namespace client {

// The black-hole death: the special fish dies at once; the hole's fish
// die as the server reports them, and the settlement closes it.
class BlackHoleFishDieLogic : public SpecialMonsterDie {
public:
    void ActFishDie(engine::SceneObject* worldRoot, std::int32_t chair, const std::vector<Victim>& list,
                    bool opponent, std::int32_t index) override {
        SpecialMonsterDie::ActFishDie(worldRoot, chair, list, opponent, index);
        fishType = SpecialFishType::Fish_HeiDong;
        victims = {ownVictim};
        KillMonsters();
        victims.clear();
    }
    // The fish the hole pulled in, as the server reports them (net type -4).
    void OnNetResult(std::int32_t netType, const std::vector<Victim>& list, bool) override {
        if (netType != -4) return;
        victims = list;
        KillMonsters();
    }
    // The server's settlement closes the hole.
    void OnSettle(const std::string&, std::int64_t score) {
        totalGold = score;
        if (!scoreUi.Get()) {
            DestroySelf();
            return;
        }
        ShowScore();
    }

protected:
    void CreateScoreUi() override {
        scoreUi = MakeScoreUi<SpecialDieUi>(1003, 88, false, isOpponent);
        if (auto* ui = scoreUi.Get()) ui->onShowEnd = [this] { Finish(); };
    }
    // The hole's fish come from the server; the special fish is its own.
    void PickOwnVictim() override { victims.clear(); }
};

}  // namespace client
