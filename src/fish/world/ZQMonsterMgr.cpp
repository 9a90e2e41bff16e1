#include "fish/world/ZQMonsterMgr.h"

#include <vector>

#include "foundation/log/GameLogger.h"

namespace client::ZQSystem {

void ZQMonsterMgr::Update() {
    std::vector<std::int64_t> gone;
    // A unit's update may add or remove fish: walk the guids of this frame.
    std::vector<std::int64_t> guids;
    guids.reserve(monsterDic_.size());
    for (const auto& [guid, unit] : monsterDic_) guids.push_back(guid);
    for (auto guid : guids) {
        auto it = monsterDic_.find(guid);
        if (it == monsterDic_.end() || !it->second) continue;
        if (!it->second->gameObject()) {
            GameLogger::LogError("MonsterMgr Update monsterUnit go is null");
            gone.push_back(guid);
            continue;
        }
        it->second->Update();
    }
    for (auto guid : gone) monsterDic_.erase(guid);
}

void ZQMonsterMgr::AddMonster(std::unique_ptr<ZQMonsterUnit> unit) {
    if (!unit) return;
    auto guid = unit->guid;
    monsterDic_[guid] = std::move(unit);
}

ZQMonsterUnit* ZQMonsterMgr::GetMonster(std::int64_t guid) const {
    auto it = monsterDic_.find(guid);
    return it == monsterDic_.end() ? nullptr : it->second.get();
}

}  // namespace client::ZQSystem
