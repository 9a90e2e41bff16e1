/*
 * Gives the static combat hooks their storage. They start empty, so the call helpers give their
 * fallback answers until the composition root assigns them.
 */
#include "fish/world/FishCombatPort.h"

namespace client {

std::function<void(const Victim&)> FishCombatPort::killMonster;
std::function<void(const engine::Vector3&, std::int32_t, std::int32_t, std::int64_t)>
    FishCombatPort::showScoreNum;
std::function<bool(std::int32_t)> FishCombatPort::isUiTopSeat;
std::function<std::optional<std::int32_t>(const std::string&)> FishCombatPort::chairOfUid;
std::function<void(engine::Transform*, float)> FishCombatPort::addFishCircle;
std::function<void(engine::Transform*)> FishCombatPort::removeFishCircle;

}  // namespace client
