#pragma once

#include "engine/core/Behaviour.h"

namespace client {
namespace ZQSystem {
class ZQMonsterUnit;
}

// Carried by a live fish's scene object; points back to its unit (null when
// never bound).
class MonsterRunner : public engine::Behaviour {
public:
    ~MonsterRunner() override;
    // Registers "MonsterRunner" for templates (once).
    static void RegisterType();

    ZQSystem::ZQMonsterUnit* monster = nullptr;
};

}  // namespace client
