#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace client {

// What the fish world asks of the special deaths and rewards, the layer
// above combat: the black-hole total of a player's black-hole death and the
// scattering table's count for the story clusters. The
// composition root sets the hook; unset, the total is dropped.
struct FishRewardsPort {
    static std::function<void(const std::string& uid, std::int64_t score)> fadeBlackHole;

    static void FadeBlackHole(const std::string& uid, std::int64_t score) {
        if (fadeBlackHole) fadeBlackHole(uid, score);
    }

    // How many fish one scattering fish of the kind releases, from its
    // scattering record; unset or without a record, none.
    static std::function<std::optional<std::int32_t>(std::int32_t monsterId)> scatteringTotal;

    static std::optional<std::int32_t> ScatteringTotal(std::int32_t monsterId) {
        return scatteringTotal ? scatteringTotal(monsterId) : std::nullopt;
    }
};

}  // namespace client
