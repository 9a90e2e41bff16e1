#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace client {

// One fish entry of a story wave's queue: its kind and where and how it
// joins the queue's path.
struct StoryFishInfo {
    std::int32_t fishID = 0;
    engine::Vector3 pos;
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 rot;
    // Multiplier of the random point jitter and of the catch-up gain.
    float scaleFactor = 1;
    float startPercent = 0;
};

}  // namespace client
