#pragma once

#include <cstdint>

// SpecialFishType itself is a column of the monster table.
#include "foundation/config/ArcadeMonsterCfg.h"

namespace client {

inline constexpr std::int32_t kSpecialFishTypeCount = 26;

}  // namespace client
