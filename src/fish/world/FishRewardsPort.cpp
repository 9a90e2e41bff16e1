#include "fish/world/FishRewardsPort.h"

namespace client {

std::function<void(const std::string&, std::int64_t)> FishRewardsPort::fadeBlackHole;

}  // namespace client
