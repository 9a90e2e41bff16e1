#include "fish/world/MonsterRunner.h"

#include "engine/assets/ComponentFields.h"
#include "fish/world/ZQMonsterUnit.h"

namespace client {

MonsterRunner::MonsterRunner() = default;
MonsterRunner::MonsterRunner(const MonsterRunner& other) : Behaviour(other) {}
MonsterRunner::~MonsterRunner() = default;

// The unit is bound from code when the fish is built.
void MonsterRunner::RegisterType() {
    engine::ComponentRegistry::Register<MonsterRunner>("MonsterRunner");
}

void MonsterRunner::Own(std::unique_ptr<ZQSystem::ZQMonsterUnit> unit) {
    if (!unit) return;
    monster = unit.get();
    owned_ = std::move(unit);
}

// The unit's memory stays with the runner's until the end of the frame, so
// code of the unit still running this frame returns safely.
void MonsterRunner::OnDestroy() {
    if (owned_) owned_->OnFishObjectDestroyed();
}

}  // namespace client
