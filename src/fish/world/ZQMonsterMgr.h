#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "fish/world/ZQMonsterUnit.h"

namespace client::ZQSystem {

// The base of the fish manager: the registry of live fish units and their
// per-frame update. Main thread only.
class ZQMonsterMgr {
public:
    virtual ~ZQMonsterMgr() = default;

    // Ticks every live unit; a unit whose object is gone is logged and dropped.
    virtual void Update();

    // Takes ownership of the unit under its guid (replacing an earlier one).
    void AddMonster(std::unique_ptr<ZQMonsterUnit> unit);
    ZQMonsterUnit* GetMonster(std::int64_t guid) const;
    size_t monsterCount() const { return monsterDic_.size(); }

protected:
    std::map<std::int64_t, std::unique_ptr<ZQMonsterUnit>> monsterDic_;
};

}  // namespace client::ZQSystem
