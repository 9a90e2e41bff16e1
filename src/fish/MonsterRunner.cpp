#include "fish/MonsterRunner.h"

#include "engine/assets/ComponentRegistry.h"
#include "fish/paths/PathBinFile2CPath.h"

namespace client {

MonsterRunner::~MonsterRunner() = default;

// The unit is bound from code when the fish is built.
void MonsterRunner::RegisterType() {
    static const bool once = (engine::ComponentRegistry::Register<MonsterRunner>("MonsterRunner"), true);
    (void)once;
}

namespace {
const bool s_registered = (MonsterRunner::RegisterType(), PathBinFile2CPath::RegisterType(), true);
}

}  // namespace client
