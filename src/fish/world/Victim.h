#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Value.h"

namespace client {

// The transformation a killed fish announces: both fields hold the int32
// minimum when the server sent none (or left a field out).
struct TransformInfo {
    static constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::min();
    std::int32_t tag_id = kNone;
    std::int32_t transform_type = kNone;
};

// One killed fish of a fish-net result (or of the client's own kills): a
// value record, copies are independent.
struct Victim {
    std::int32_t type = 0;   // fish configuration id
    std::int32_t tagId = 0;  // the fish's guid
    TransformInfo transformInfo;
    std::int64_t bonus = 0;  // the fish's bonus times the net's factor
    std::int32_t fishScore = 0;
    std::optional<std::vector<std::int32_t>> itemId;
    std::optional<std::vector<std::int32_t>> itemCount;
    std::int32_t factor = 0;
    std::int64_t extraBonus = 0;
    // A world position (the server's position / 1000).
    float x = 0, y = 0, z = 0;
    float buffPropScore = 0;
    float bonusFrac = 0;
    std::int32_t net_type = 0;
    std::int32_t chair_id = 0;
    std::int32_t frozen = 0;
    engine::Value shareObj;

    bool isCanTransform() const {
        return transformInfo.tag_id != 0 && transformInfo.tag_id != TransformInfo::kNone &&
               transformInfo.transform_type != 0 && transformInfo.transform_type != TransformInfo::kNone;
    }

    // The victims of a value as the scripts hand them back: a victim list
    // (as events carry them) or an array table of victims. None for any
    // other value; elements that are no victim are skipped.
    static std::optional<std::vector<Victim>> ListFromValue(const engine::Value& value);
    // The list as the value events and scripts carry.
    static engine::Value ListToValue(std::vector<Victim> list);
};

// One entry of a spawn message (`spawn_fish_info_classic`); 0 for absent fields.
struct SpawnMonsterInfo {
    std::int32_t type = 0;
    std::int32_t tag_id = 0;
    std::int32_t path_id = 0;
    std::int32_t quantity = 0;
};

// One item of a boss reward (`boss_item`); 0 for absent fields.
struct SpawnMonsterCount {
    std::int32_t id = 0;
    std::int32_t quantity = 0;
};

}  // namespace client
