#include "combat/FireNetCache.h"

#include <algorithm>

#include "fish/world/MonsterUnit.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

FireNetCache& FireNetCache::instance() {
    static FireNetCache s;
    return s;
}

void FireNetCache::Init() {
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &FireNetCache::OnClear));
    d.Regist(std::string(GameEventNames::RELOGIN), MyEventHandler::Bind(this, &FireNetCache::OnClear));
}

void FireNetCache::Clear() {
    buckets_.clear();
}

void FireNetCache::AddNet(std::int32_t factor, std::int32_t netType, const std::vector<MonsterUnit*>& units,
                          std::int32_t fireId) {
    const FireNetKey key{factor, netType};
    auto it = std::find_if(buckets_.begin(), buckets_.end(), [&](const auto& b) { return b.first == key; });
    if (it == buckets_.end()) it = buckets_.insert(buckets_.end(), {key, FireNetData{}});
    FireNetData& data = it->second;
    if (fireId > 0) data.fireIds.push_back(fireId);
    ++data.count;
    for (MonsterUnit* unit : units) {
        if (!unit || unit->monsterState == MonsterState::Dead || !unit->selfTrans()) continue;
        const FireNetVictim victim{unit->id, unit->guid, unit->isHitWeakPoint, unit->selfTrans()->position()};
        if (std::any_of(data.victims.begin(), data.victims.end(),
                        [&](const auto& v) { return v.tagId() == victim.tagId(); }))
            continue;
        data.victims.push_back(victim);
        if (unit->Frozen == 1) data.frozen = 1;
    }
}

void FireNetCache::OnClear(const engine::ValueList&) {
    Clear();
}

}  // namespace client
