/*
 * Gathers the foundation layer's start-up registrations in two functions.
 * RegisterFoundationComponents makes component types, enums and configuration row types known by
 * name, and RegisterFoundationScripts binds classes into the Lua state it is given. A component
 * that both templates and scripts use, such as DestroySelfByTime, has an entry in each. Neither
 * function keeps state here.
 */
#include "foundation/FoundationRegistration.h"

#include "engine/script/LuaState.h"
#include "foundation/config/AvatarCfg.h"
#include "foundation/config/IOSDeviceTypeCfgItem.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/DestroySelfByTime.h"
#include "foundation/events/MonoFunCallBack.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/util/ReflectUtil.h"
#include "foundation/util/SimpleTween.h"

namespace client {

// Each beside its class, in <Class>Lua.cpp.
void RegisterLocalizationMgrLua(engine::LuaState& state);
// These are declared by hand, so a parameter list that differs from the definition shows up when
// linking, not when compiling.
void RegisterI18NSLua(engine::LuaState& state);
void RegisterGameLoggerLua(engine::LuaState& state);
void RegisterEventDispatcherLua(engine::LuaState& state);
void RegisterDelayCallMgrLua(engine::LuaState& state);
void RegisterLoggerLua(engine::LuaState& state);
void RegisterDestroySelfByTimeLua(engine::LuaState& state);
void RegisterAnimationEventReceiveLua(engine::LuaState& state);
void RegisterMonoFunCallBackLua(engine::LuaState& state);
void RegisterEngineUtilsLua(engine::LuaState& state);
void RegisterGDataLua(engine::LuaState& state);
void RegisterWeaponResCfgLua(engine::LuaState& state);

// Components for templates, and the types and enums known by name.
void RegisterFoundationComponents() {
    AnimationEventReceive::RegisterType();
    DestroySelfByTime::RegisterType();
    MonoFunCallBack::RegisterType();

    using Ease = SimpleTween::Ease;
    // The keys repeat the enumerators letter for letter, "Linner" included, so text that names an
    // ease has to be spelled the same way.
    ReflectUtil::RegisterEnum<Ease>(
        "SimpleTween.Ease", {{"Linner", Ease::Linner}, {"EaseIn", Ease::EaseIn}, {"EaseOut", Ease::EaseOut}});
    ReflectUtil::RegisterEnum<RegionType>("RegionType", {{"CN", RegionType::CN},
                                                         {"TW", RegionType::TW},
                                                         {"HK", RegionType::HK},
                                                         {"MO", RegionType::MO},
                                                         {"USD", RegionType::USD}});
    // "count" is registered like the other three, so that text also resolves to a value of the
    // enum.
    ReflectUtil::RegisterEnum<CountryType>("CountryType", {{"cn", CountryType::cn},
                                                           {"en", CountryType::en},
                                                           {"tcn", CountryType::tcn},
                                                           {"count", CountryType::count}});
    // The second template argument is the base the row type is registered under; a new row type
    // needs its own line here before it can be found by name.
    ReflectUtil::RegisterType<AvatarCfgItem, ConfigItem>("AvatarCfgItem");
    ReflectUtil::RegisterType<WeaponResCfgItem, ConfigItem>("WeaponResCfgItem");
    ReflectUtil::RegisterType<IOSDeviceTypeCfgItem, ConfigItem>("IOSDeviceTypeCfgItem");
    // This type sits in a nested namespace, and its registered name carries that namespace with a
    // dot, while the names above leave out client.
    ReflectUtil::RegisterType<DEdiro::PlatformChannelCfgItem, ConfigItem>("DEdiro.PlatformChannelCfgItem");
}

// A new binding needs both a declaration above and a call here; with the declaration alone the
// program still builds, but scripts do not see the class.
void RegisterFoundationScripts(engine::LuaState& state) {
    RegisterLocalizationMgrLua(state);
    RegisterI18NSLua(state);
    RegisterGameLoggerLua(state);
    RegisterEventDispatcherLua(state);
    RegisterDelayCallMgrLua(state);
    RegisterLoggerLua(state);
    RegisterDestroySelfByTimeLua(state);
    RegisterAnimationEventReceiveLua(state);
    RegisterMonoFunCallBackLua(state);
    RegisterEngineUtilsLua(state);
    RegisterGDataLua(state);
    RegisterWeaponResCfgLua(state);
}

}  // namespace client
