/*
 * Gathers the registrations of the fish world behind two calls, one for component types and one
 * for the classes bound to a Lua state. Both only forward to functions kept with the classes
 * themselves. A new component therefore needs one more call here, and a new script class needs a
 * declaration as well as a call.
 */
#include "fish/FishRegistration.h"

#include "engine/script/LuaState.h"
#include "fish/controllers/AnimCtrl.h"
#include "fish/controllers/BianSeFishBehaior.h"
#include "fish/controllers/MonsterAiTasks.h"
#include "fish/controllers/MonsterCrossFadeBaker.h"
#include "fish/controllers/MultiFishComp.h"
#include "fish/controllers/NormalMonsterVariationAni.h"
#include "fish/paths/PathBinFile2CPath.h"
#include "fish/world/MonsterRunner.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp; bases before the classes that
// derive from them.
void RegisterVictimLua(engine::LuaState& state);
// These functions are declared here rather than through a header, so a parameter list that differs
// from the definition shows up only when linking.
void RegisterZQMonsterUnitLua(engine::LuaState& state);
void RegisterMonsterUnitLua(engine::LuaState& state);
void RegisterMonsterStateLua(engine::LuaState& state);
void RegisterZQMonsterMgrLua(engine::LuaState& state);
void RegisterMonsterMgrLua(engine::LuaState& state);
void RegisterMonsterSpawnMgrLua(engine::LuaState& state);
void RegisterMonsterColorTypeStatisticsLua(engine::LuaState& state);
void RegisterStoryManagerLua(engine::LuaState& state);
void RegisterAIEventDefLua(engine::LuaState& state);
void RegisterFishKingManagerLua(engine::LuaState& state);
void RegisterAnimCtrlLua(engine::LuaState& state);
void RegisterAnimMeshBakerMgrLua(engine::LuaState& state);
void RegisterMonsterAnimBakerLua(engine::LuaState& state);

// Takes no Lua state, so it does not depend on the scripts having been set up.
void RegisterFishComponents() {
    MonsterRunner::RegisterType();
    PathBinFile2CPath::RegisterType();
    MultiFishComp::RegisterType();
    NormalMonsterVariationAni::RegisterType();
    BianSeFishBehaior::RegisterType();
    AnimCtrl::RegisterType();
    MonsterAnimBaker::RegisterType();
    RegisterMonsterAiTasks();
}

// Binds everything to the one state passed in, in the order of the declarations above. Keep that
// order when adding a class: its call belongs after the call for its base.
void RegisterFishScripts(engine::LuaState& state) {
    RegisterVictimLua(state);
    RegisterZQMonsterUnitLua(state);
    RegisterMonsterUnitLua(state);
    RegisterMonsterStateLua(state);
    RegisterZQMonsterMgrLua(state);
    RegisterMonsterMgrLua(state);
    RegisterMonsterSpawnMgrLua(state);
    RegisterMonsterColorTypeStatisticsLua(state);
    RegisterStoryManagerLua(state);
    RegisterAIEventDefLua(state);
    RegisterFishKingManagerLua(state);
    RegisterAnimCtrlLua(state);
    RegisterAnimMeshBakerMgrLua(state);
    RegisterMonsterAnimBakerLua(state);
}

}  // namespace client
