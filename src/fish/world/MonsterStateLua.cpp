#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterUnit.h"

namespace client {

// The life states of a fish as the scripts compare them.
void RegisterMonsterStateLua(engine::LuaState& state) {
    engine::LuaEnum<MonsterState>(state, "MonsterState")
        .Value("Normal", MonsterState::Normal)
        .Value("ToDead", MonsterState::ToDead)
        .Value("Dead", MonsterState::Dead);
}

}  // namespace client
