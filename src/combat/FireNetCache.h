#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

class MonsterUnit;

// One net's bucket key: the bet factor and the net type.
struct FireNetKey {
    std::int32_t factor = 0;
    std::int32_t netType = 0;
    bool operator==(const FireNetKey&) const = default;
};

// One caught fish waiting to be reported.
struct FireNetVictim {
    std::int32_t type = 0;
    std::int64_t guid = 0;
    bool weakPoint = false;
    engine::Vector3 position;
    // The wire's tag: the guid, plus 1 for a weak-point hit.
    std::int64_t tagId() const { return guid + (weakPoint ? 1 : 0); }
};

struct FireNetData {
    std::int32_t count = 0;
    std::vector<FireNetVictim> victims;
    std::int32_t frozen = 0;
    std::vector<std::int32_t> fireIds;
};

// Gathers the local player's net hits into per-factor buckets for the server.
class FireNetCache {
public:
    static FireNetCache& instance();

    // Listens to "SELF_LEAVE_ROOM" and "RELOGIN".
    void Init();
    void Clear();
    // Adds one net's fish to the bucket of (factor, net type): dead or
    // missing fish and fish already in the bucket are skipped.
    void AddNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                std::int32_t fireId);
    const std::vector<std::pair<FireNetKey, FireNetData>>& buckets() const { return buckets_; }

private:
    std::vector<std::pair<FireNetKey, FireNetData>> buckets_;
    void OnClear(const engine::ValueList& args);
    bool inited_ = false;
};

}  // namespace client
