#include "fish/FishRegistration.h"

#include "fish/world/MonsterRunner.h"
#include "fish/paths/PathBinFile2CPath.h"

namespace client {

void RegisterFishComponents() {
    MonsterRunner::RegisterType();
    PathBinFile2CPath::RegisterType();
}

void RegisterFishScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
