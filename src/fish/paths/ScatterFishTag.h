#pragma once

#include <cstdint>

namespace client {

// The tags of one fish of a scatter cluster, from the story manager to the
// story machine, which takes them in list order.
struct ScatterFishTag {
    std::int32_t fishId = 0;  // configuration id
    std::int32_t index = 0;   // within its cluster
    std::int32_t tag = 0;     // the fish's guid tag
};

}  // namespace client
