#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class XmlReader;
}

namespace client {

// One ring of a scattering pattern: `num` fish of kind `id`.
struct FishScatteringCircle {
    std::int32_t id = 0;
    std::int32_t num = 0;
};

// One scattering pattern of a scattering fish kind: the rings of fish it
// releases and how they fly.
struct FishScatteringItem {
    std::int32_t monsterId = 0;
    std::int32_t PathType = 0;
    float delay = 0;
    float speed = 0;
    float sizeFactor = 0;
    engine::Vector3 Rotate;
    std::int32_t circleNum = 0;
    // How many fish one scattering fish releases.
    std::int32_t total = 0;
    std::string describe;
    std::int32_t kingId = 0;
    float kingRate = 0;
    std::vector<FishScatteringCircle> circles;
};

// The table "scatteringFishCfg": the patterns of each scattering fish kind
// in file order. Main thread.
class FishScatteringCfg {
public:
    static constexpr const char* kTableName = "scatteringFishCfg";

    static FishScatteringCfg& instance();

    // Adds every "item" of the table; false (logged) without a reader. A bad
    // attribute is logged with the kind and the attribute, and its pattern
    // kept without it; a row whose kind cannot be read ends the reading.
    bool Initialize(engine::XmlReader* reader);
    // The kind's first pattern; none after logging
    // "Error : m_scatteringDataDic not ContainsKey = <kind>".
    const FishScatteringItem* GetItem(std::int32_t monsterId) const;
    // The kind's patterns, or none.
    const std::vector<FishScatteringItem>* GetItems(std::int32_t monsterId) const;
    void Clear() { m_scatteringDataDic.clear(); }

private:
    std::map<std::int32_t, std::vector<FishScatteringItem>> m_scatteringDataDic;
};

}  // namespace client
