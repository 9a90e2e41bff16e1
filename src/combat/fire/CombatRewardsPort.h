#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"

namespace client {

// What combat asks of the rewards, the layer above it: the score pop-up and
// the coin flight of a kill. The composition root sets the hooks; while one
// is unset its call shows nothing (and a flight never ends).
struct CombatRewardsPort {
    // A pooled score pop-up at a UI world position, in the own-seat style
    // when `own`; nothing for an amount of 0.
    static std::function<void(const engine::Vector3& uiPosition, std::int64_t amount, bool own,
                              std::int32_t fishBonus)>
        showScore;
    // Coins from a world position to the chair's seat; `end` gets (chair,
    // fish bonus, bonus won) once they have landed.
    using FlightEnd = std::function<void(std::int32_t chair, std::int32_t fishBonus, std::int64_t won)>;
    static std::function<void(std::int32_t chair, bool topSeat, const engine::Vector3& position,
                              std::int32_t coins, std::int32_t fishBonus, std::int64_t won, FlightEnd end)>
        createFlyCoin;

    static void ShowScore(const engine::Vector3& uiPosition, std::int64_t amount, bool own,
                          std::int32_t fishBonus) {
        if (showScore) showScore(uiPosition, amount, own, fishBonus);
    }
    static void CreateFlyCoin(std::int32_t chair, bool topSeat, const engine::Vector3& position,
                              std::int32_t coins, std::int32_t fishBonus, std::int64_t won, FlightEnd end) {
        if (createFlyCoin) createFlyCoin(chair, topSeat, position, coins, fishBonus, won, std::move(end));
    }
};

}  // namespace client
