/*
 * Defines the reward hooks, which stay empty until the composition root sets them.
 */
#include "fish/world/FishRewardsPort.h"

namespace client {

std::function<void(const std::string&, std::int64_t)> FishRewardsPort::fadeBlackHole;
std::function<std::optional<std::int32_t>(std::int32_t)> FishRewardsPort::scatteringTotal;

}  // namespace client
