#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TracedError.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/res/ParamMgr.h"

namespace client {

// AppParam, ParamMgr, GameDef and the AppChannel numbers for the scripts.
void RegisterParamMgrLua(engine::LuaState& state) {
    engine::LuaEnum<AppChannel>(state, "AppChannel")
        .Value("Official", AppChannel::Official)
        .Value("Facebook", AppChannel::Facebook);

    engine::LuaClass<AppParam>(state, "AppParam")
        .Constructor<>()
        .Property("channel", &AppParam::channel)
        .Property("identifier", &AppParam::identifier)
        .Property("channelName", [](const AppParam& p) { return p.channelName(); })
        .Method("ToString", [](const AppParam& p) { return p.ToString(); })
        .StaticProperty("extendedParams", [] { return AppParam::extendedParams(); })
        .Static("UseSection", &AppParam::UseSection);

    engine::LuaClass<ParamMgr>(state, "ParamMgr")
        // The parameters in use (nil before the settings are read); a script
        // that changes a field changes them for the whole client.
        .StaticProperty("param", [] { return ParamMgr::param; })
        .StaticProperty("path", [] { return ParamMgr::path(); })
        .Static("ReadFile",
                [](std::function<void()> done) {
                    std::function<void()> guarded;
                    if (done) {
                        guarded = [done = std::move(done)] {
                            try {
                                done();
                            } catch (const engine::TracedError&) {
                                throw;
                            } catch (const std::runtime_error&) {
                                // The state that owned the function has closed meanwhile.
                            }
                        };
                    }
                    ParamMgr::ReadFile(std::move(guarded));
                })
        .Static("SafeFile", &ParamMgr::SafeFile)
        .Static("AdjustChannel", [] {
            if (ParamMgr::param) ParamMgr::AdjustChannel();
        });

    engine::LuaClass<GameDef>(state, "GameDef")
        .Constant("APP_PLATFORM", GameDef::APP_PLATFORM)
        .Constant("USE_RESOURCES_LOAD", GameDef::USE_RESOURCES_LOAD)
        .Constant("StandardScreenWidth", GameDef::StandardScreenWidth)
        .Constant("StandardScreenHeight", GameDef::StandardScreenHeight)
        .Constant("LAYER_NGUI", GameDef::LAYER_NGUI)
        .Constant("LAYER_GUN", GameDef::LAYER_GUN)
        .Constant("REFERENCE_Z", GameDef::REFERENCE_Z)
        .Constant("MONSTER_PLAY_Z", GameDef::MONSTER_PLAY_Z)
        .Constant("LAYER_HORSE_LAMP", GameDef::LAYER_HORSE_LAMP)
        .Constant("LAYER_FISHRUN_FISHES", GameDef::LAYER_FISHRUN_FISHES)
        .Constant("PANEL_ID_LOGIN_PANEL", GameDef::PANEL_ID_LOGIN_PANEL)
        .Constant("PANEL_ID_GAME_PLAZA", GameDef::PANEL_ID_GAME_PLAZA)
        .Constant("PANEL_ID_CLASSIC_MAIN_PANEL", GameDef::PANEL_ID_CLASSIC_MAIN_PANEL)
        .Constant("PANEL_ID_CLASSIC_LIST_PANEL", GameDef::PANEL_ID_CLASSIC_LIST_PANEL)
        .Constant("PIRATE_SMALLGAME_ENTRENCE_PANEL", GameDef::PIRATE_SMALLGAME_ENTRENCE_PANEL)
        .Constant("PANLE_ID_AR_MAIN_PANEL", GameDef::PANLE_ID_AR_MAIN_PANEL)
        .Constant("FACEBOOK_ATLAS", GameDef::FACEBOOK_ATLAS)
        .Constant("NORMAL_FONT", GameDef::NORMAL_FONT)
        .Constant("PANEL_ID_ZORVANESESCUE_MAIN_PANEL", GameDef::PANEL_ID_ZORVANESESCUE_MAIN_PANEL)
        .Constant("PANEL_ID_ZORVANESESCUE_FRIENDLIST_PANEL", GameDef::PANEL_ID_ZORVANESESCUE_FRIENDLIST_PANEL)
        .Constant("PANEL_ID_ZORVANESESCUE_FRIENDIVITE_PANEL",
                  GameDef::PANEL_ID_ZORVANESESCUE_FRIENDIVITE_PANEL)
        .Constant("PANEL_ID_ZORVANESESCUE_SMALLGAMES_PANEL", GameDef::PANEL_ID_ZORVANESESCUE_SMALLGAMES_PANEL)
        .StaticProperty("s_VivoAppUrl", [] { return GameDef::s_VivoAppUrl(); })
        .StaticProperty("s_offiicialUrl", [] { return GameDef::s_offiicialUrl(); })
        .StaticProperty("s_officialRealUrl", [] { return GameDef::s_officialRealUrl(); });
}

}  // namespace client
