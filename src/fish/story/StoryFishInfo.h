#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace client {

// One fish entry of a story wave's queue: its kind and where and how it
// joins the queue's path. Its text is up to twelve numbers separated by ';':
// fishID, pos, scale, rot (three each), scaleFactor, startPercent.
struct StoryFishInfo {
    std::int32_t fishID = 0;
    engine::Vector3 pos;
    // Kept and written back; it changes nothing in the game.
    engine::Vector3 scale{1, 1, 1};
    engine::Vector3 rot;
    // Multiplier of the random point jitter and of the catch-up gain.
    float scaleFactor = 1;
    float startPercent = 0;

    // One part: the kind alone (a text that is no integer leaves it 0);
    // 10, 11 or 12 parts: as many fields, StoryCfgError for a part that does
    // not parse; any other count: the defaults.
    static StoryFishInfo Parse(const std::string& text);
    // All twelve fields, whatever form the entry was read from.
    std::string ToText() const;

    bool operator==(const StoryFishInfo&) const = default;
};

}  // namespace client
