#include "fish/FishRegistration.h"

#include "fish/MonsterRunner.h"

namespace client {

void RegisterFishComponents() {
    MonsterRunner::RegisterType();
}

void RegisterFishScripts(engine::LuaState& state) {
    (void)state;
}

}  // namespace client
