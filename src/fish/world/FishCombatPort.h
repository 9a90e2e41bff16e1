#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "fish/world/Victim.h"

namespace client {

// What the fish world asks of combat, the layer above it: the attack
// coordinator's reward displays and the seats. The composition root sets
// the hooks; each call helper gives the stated answer while its hook is
// unset.
struct FishCombatPort {
    // Shows the reward of one killed fish. Unset: nothing is shown.
    static std::function<void(const Victim&)> killMonster;
    // Shows the score number alone at a world position. Unset: nothing.
    static std::function<void(const engine::Vector3& position, std::int32_t fishType, std::int32_t chair,
                              std::int64_t bonus)>
        showScoreNum;
    // The chair sits on the other side of the table than the local player.
    // Unset: false.
    static std::function<bool(std::int32_t chair)> isUiTopSeat;
    // The chair of the seated player with that uid. Unset: none.
    static std::function<std::optional<std::int32_t>(const std::string& uid)> chairOfUid;

    // Hands a fish collider node's circle (world radius) to hit detection,
    // and takes the node's first circle back. Unset: nothing.
    static std::function<void(engine::Transform* node, float radius)> addFishCircle;
    static std::function<void(engine::Transform* node)> removeFishCircle;

    static void AddFishCircle(engine::Transform* node, float radius) {
        if (addFishCircle) addFishCircle(node, radius);
    }
    static void RemoveFishCircle(engine::Transform* node) {
        if (removeFishCircle) removeFishCircle(node);
    }
    static void KillMonster(const Victim& victim) {
        if (killMonster) killMonster(victim);
    }
    static void ShowScoreNum(const engine::Vector3& position, std::int32_t fishType, std::int32_t chair,
                             std::int64_t bonus) {
        if (showScoreNum) showScoreNum(position, fishType, chair, bonus);
    }
    static bool IsUiTopSeat(std::int32_t chair) { return isUiTopSeat ? isUiTopSeat(chair) : false; }
    static std::optional<std::int32_t> ChairOfUid(const std::string& uid) {
        return chairOfUid ? chairOfUid(uid) : std::nullopt;
    }
};

}  // namespace client
