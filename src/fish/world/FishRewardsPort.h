#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace client {

// What the fish world asks of the special deaths and rewards, the layer
// above combat: the black-hole total of a player's black-hole death. The
// composition root sets the hook; unset, the total is dropped.
struct FishRewardsPort {
    static std::function<void(const std::string& uid, std::int64_t score)> fadeBlackHole;

    static void FadeBlackHole(const std::string& uid, std::int64_t score) {
        if (fadeBlackHole) fadeBlackHole(uid, score);
    }
};

}  // namespace client
