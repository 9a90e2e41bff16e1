#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/Object.h"

namespace client {

namespace ZQSystem {
class ZQMonsterUnit;
}

// Parked fish units by model template id, oldest first. Units whose objects
// were destroyed meanwhile read as gone and are never handed out.
class MonsterPool {
public:
    // The oldest unit of the template, its object activated; none when the
    // queue is empty or its oldest unit's object is gone (that unit is dropped).
    ZQSystem::ZQMonsterUnit* Take(std::int32_t templateId);
    void Put(std::int32_t templateId, ZQSystem::ZQMonsterUnit* unit);
    void Clear() { queues_.clear(); }
    size_t Count(std::int32_t templateId) const;

private:
    std::map<std::int32_t, std::deque<engine::Ref<ZQSystem::ZQMonsterUnit>>> queues_;
};

}  // namespace client
