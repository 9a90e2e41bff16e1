#pragma once

#include <cstdint>

namespace client {

// The server's tag of the first fish of a kind in a story.
struct StorySpecialTag {
    std::int32_t fishID = 0;
    std::int32_t tagId = 0;
};

}  // namespace client
