#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace client {

// The special-death dispatcher: the scripts start the deaths of a fish-net
// result's fish through its entry points, which end in the fish manager's
// kills; the black-hole total goes to the black-hole death of its player.
// The deaths' own shows are not played yet: the entry points kill the fish
// at once, and black-hole totals are recorded. Main thread.
class SpecialMonsterDieLogic {
public:
    struct BlackHoleTotal {
        std::string uid;
        std::int64_t score = 0;
    };

    static SpecialMonsterDieLogic& instance();

    // Hands the black-hole total to the black-hole death of that player.
    void FadeBlackHole(const std::string& uid, std::int64_t score);
    const std::vector<BlackHoleTotal>& blackHoleTotals() const { return blackHoleTotals_; }

    // The deaths of a local player's net, and of a net replayed for another player.
    void ActSpecialFishDie(std::int32_t netType, const engine::Value& victims, std::int32_t chair);
    void ActNetSpecialFishDie(std::int32_t netType, const engine::Value& victims, std::int32_t chair);

    void ResetForTests() { blackHoleTotals_.clear(); }

private:
    void Kill(const char* entry, const engine::Value& victims);
    std::vector<BlackHoleTotal> blackHoleTotals_;
};

}  // namespace client
