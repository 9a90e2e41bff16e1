/*
 * Chains the registration functions of the layers into one installation. Components and script
 * classes follow the same layer order, which matters where a class names a base that an earlier
 * layer registers. InstallClient ties the parts together and has to run before the first script
 * state is made, as the setup it hands to LuaManager registers the script classes.
 */
#include "startup/core/Registrations.h"

#include <mutex>

#include "combat/CombatRegistration.h"
#include "effects/EffectsRegistration.h"
#include "fish/FishRegistration.h"
#include "foundation/FoundationRegistration.h"
#include "net/NetRegistration.h"
#include "rewards/RewardsRegistration.h"
#include "sdk/SdkRegistration.h"
#include "startup/core/CoreRegistration.h"
#include "startup/core/LayerWiring.h"
#include "startup/lua/LuaManager.h"
#include "startup/lua/ScriptRegistration.h"
#include "startup/res/ResRegistration.h"
#include "ui/UiRegistration.h"
#include "update/UpdateRegistration.h"

namespace client {

void RegisterAllComponents() {
    static std::once_flag once;
    // If a registration throws, call_once leaves the flag unset, so the next call runs the whole
    // list again from the top.
    std::call_once(once, [] {
        RegisterFoundationComponents();
        RegisterScriptBridgeComponents();
        RegisterResourcesComponents();
        RegisterNetComponents();
        RegisterEffectsComponents();
        RegisterUiComponents();
        RegisterUpdateComponents();
        RegisterFishComponents();
        RegisterCombatComponents();
        RegisterRewardsComponents();
        RegisterSdkComponents();
        RegisterCoreComponents();
    });
}

void RegisterAllScripts(engine::LuaState& state) {
    RegisterFoundationScripts(state);
    RegisterScriptBridgeScripts(state);
    RegisterResourcesScripts(state);
    RegisterNetScripts(state);
    RegisterEffectsScripts(state);
    RegisterUiScripts(state);
    RegisterUpdateScripts(state);
    RegisterFishScripts(state);
    RegisterCombatScripts(state);
    RegisterRewardsScripts(state);
    RegisterSdkScripts(state);
    RegisterCoreScripts(state);
}

void InstallClient() {
    RegisterAllComponents();
    WireLayers();
    LuaManager::SetStateSetup(RegisterAllScripts);
}

}  // namespace client
