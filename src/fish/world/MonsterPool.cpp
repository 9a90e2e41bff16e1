#include "fish/world/MonsterPool.h"

#include "fish/world/ZQMonsterUnit.h"

namespace client {

ZQSystem::ZQMonsterUnit* MonsterPool::Take(std::int32_t templateId) {
    auto it = queues_.find(templateId);
    if (it == queues_.end() || it->second.empty()) return nullptr;
    ZQSystem::ZQMonsterUnit* unit = it->second.front().Get();
    it->second.pop_front();
    if (!unit) return nullptr;
    engine::SceneObject* go = unit->gameObject();
    // An object already on its way out (its root destroyed this frame) is gone too.
    if (!go || go->isDestroyPending()) return nullptr;
    go->SetActive(true);
    return unit;
}

void MonsterPool::Put(std::int32_t templateId, ZQSystem::ZQMonsterUnit* unit) {
    if (unit) queues_[templateId].emplace_back(unit);
}

size_t MonsterPool::Count(std::int32_t templateId) const {
    auto it = queues_.find(templateId);
    return it == queues_.end() ? 0 : it->second.size();
}

}  // namespace client
