#include "fish/world/MonsterRunner.h"

#include "engine/assets/ComponentFields.h"

namespace client {

MonsterRunner::~MonsterRunner() = default;

// The unit is bound from code when the fish is built.
void MonsterRunner::RegisterType() {
    engine::ComponentRegistry::Register<MonsterRunner>("MonsterRunner");
}

}  // namespace client
