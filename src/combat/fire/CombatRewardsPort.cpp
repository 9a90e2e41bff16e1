/*
 * Holds the storage of the two static hooks, one shared pair for the whole program, empty until
 * assigned.
 */
#include "combat/fire/CombatRewardsPort.h"

namespace client {

std::function<void(const engine::Vector3&, std::int64_t, bool, std::int32_t)> CombatRewardsPort::showScore;
std::function<void(std::int32_t, bool, const engine::Vector3&, std::int32_t, std::int32_t, std::int64_t,
                   CombatRewardsPort::FlightEnd)>
    CombatRewardsPort::createFlyCoin;

}  // namespace client
