#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/config/SceneObjectExt.h"

namespace client {

// Carried by a live fish's scene object; points back to its unit (null when
// never bound).
class MonsterRunner : public engine::Behaviour, public IMonsterUnitHolder {
public:
    ~MonsterRunner() override;
    // Registers "MonsterRunner" for templates (once).
    static void RegisterType();

    ZQSystem::ZQMonsterUnit* monster = nullptr;
    ZQSystem::ZQMonsterUnit* monsterUnit() const override { return monster; }
};

}  // namespace client
