/*
 * Brings up the game modules and drives their per-frame work. OnStart lets the base class start
 * first, then runs the list from GameModules through RunModuleSteps, logs the version and calls
 * the Lua function Game.Start. Since Game.Init is the last step of that list, the scripts get it
 * before Game.Start. A failing step is recorded and passed over, so OnUpdate and Game.Start run
 * whether or not each module came up.
 */
#include "startup/core/MainGameCarrier.h"

#include <exception>

#include "combat/fire/AttackCommander.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/RoomSyncMgr.h"
#include "combat/ScreenBorder.h"
#include "combat/fire/SoldierMgr.h"
#include "effects/Fps.h"
#include "effects/ScreenCapture.h"
#include "effects/ShakeCamera.h"
#include "fish/story/FishKingManager.h"
#include "fish/controllers/ZhangFengYuCfg.h"
#include "fish/story/StoryManager.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/FestivalFishCfg.h"
#include "foundation/config/XmlCfgLoader.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/http/HeadTextureCache.h"
#include "net/socket/ClientNet.h"
#include "net/socket/Criterion.h"
#include "net/socket/HeartbeatSender.h"
#include "rewards/coins/AddScoreShowMgr.h"
#include "rewards/FishScatteringCfg.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/FlyCoinMgr.h"
#include "ui/panels/InputCtrler.h"
#include "update/ModuleDownloadSystem.h"
#include "update/VersionMgr.h"

namespace client {

// Defined here, where InputCtrler is a complete type, because the unique_ptr member needs its
// destructor.
MainGameCarrier::MainGameCarrier() = default;
MainGameCarrier::~MainGameCarrier() = default;

void MainGameCarrier::OnAwake() {
    inputCtrler_ = std::make_unique<InputCtrler>();
    inputCtrler_->RegistEvent();
}

void MainGameCarrier::OnStart() {
    BaseGameCarrier::OnStart();
    InitGameModules();
    GameLogger::LogGreen("Version: appVer: " + VersionMgr::data().aAppIdentifer +
                         ", resVer: " + VersionMgr::data().aResIdentifer);
    LuaCallHelper::CallLuaFunction("Game.Start");
}

// Building the list runs nothing; each init runs when RunModuleSteps calls it. The position in the
// list is the start order, so a new module belongs after the ones it depends on, and before
// Game.Init if the scripts use it there.
std::vector<MainGameCarrier::ModuleStep> MainGameCarrier::GameModules() {
    return {
        {"ArcadeMonsterCfg", [] { ArcadeMonsterCfg::instance().Initialize(); }},
        {"MonsterMgr", [] { MonsterMgr::instance().Init(); }},
        {"StoryManager", [] { StoryManager::instance().InitStoryConfig(); }},
        {"ZhangFengYuCfg",
         [] {
             // The document lives until this step ends, so Initialize has to copy out what it
             // wants to keep. The two reader steps below follow the same rule.
             auto doc = XmlCfgUtil::LoadEssentialDoc("zhangFengYuCfg");
             ZhangFengYuCfg::instance().Initialize(doc.get());
         }},
        {"FishKingManager", [] { FishKingManager::instance().InitCfg(); }},
        {"FishScatteringCfg",
         [] {
             auto reader = XmlCfgUtil::OpenEssentialReader(FishScatteringCfg::kTableName);
             FishScatteringCfg::instance().Initialize(reader.get());
         }},
        {"XmlCfgLoader",
         [] {
             auto reader = XmlCfgUtil::OpenEssentialReader(XmlCfgLoader::kTableName);
             XmlCfgLoader::instance().Initialize(reader.get());
         }},
        {"ShakeCamera", [] { ShakeCamera::instance()->InitCfg(); }},
        {"FestivalFishCfg", [] { FestivalFishCfg::instance().Initialize(); }},
        {"FlyCoinConfig", [] { FlyCoinConfig::instance().LoadTable(); }},
        {"HeadTextureCache", [] { HeadTextureCache::instance().Init(); }},
        {"ScreenCapture", [] { ScreenCapture::Init(); }},
        {"Fps", [] { Fps::Init(); }},
        {"Criterion", [] { Criterion::Init(); }},
        {"ColliderManager", [] { ColliderManager::Init(); }},
        {"ScreenBorder", [] { ScreenBorder::InitBorder(); }},
        {"MyInfoMgr", [] { MyInfoMgr::instance().Init(); }},
        {"HeartbeatSender", [] { HeartbeatSender::instance().Init(); }},
        {"RoomSyncMgr", [] { RoomSyncMgr::instance().Init(); }},
        {"FireNetCache", [] { FireNetCache::instance().Init(); }},
        {"AttackCommander", [] { AttackCommander::instance().Init(); }},
        {"FlyCoinMgr", [] { FlyCoinMgr::instance().Init(); }},
        {"AddScoreShowMgr", [] { AddScoreShowMgr::instance().Init(); }},
        {"SoldierMgr", [] { SoldierMgr::instance().Init(); }},
        {"ModuleDownloadSystem", [] { ModuleDownloadSystem::instance().Init(); }},
        {"Game.Init", [] { LuaCallHelper::CallLuaFunction("Game.Init"); }},
    };
}

void MainGameCarrier::InitGameModules() {
    // The names of the failed steps are dropped here; the error log is where they show.
    RunModuleSteps(GameModules());
}

std::vector<std::string> MainGameCarrier::RunModuleSteps(const std::vector<ModuleStep>& steps) {
    std::vector<std::string> failed;
    for (const ModuleStep& step : steps) {
        try {
            // An empty init throws std::bad_function_call and so counts as a failed step as well.
            // With steps A, B and C where B throws, C still runs and the result holds just B;
            // whatever B did before throwing stays in place.
            step.init();
        } catch (const std::exception& e) {
            failed.push_back(step.name);
            GameLogger::LogError("InitGameModules: " + step.name +
                                 " failed: " + GameLogger::ExceptionText(e));
        } catch (...) {
            // Something other than a std::exception was thrown, so there is no text to log.
            failed.push_back(step.name);
            GameLogger::LogError("InitGameModules: " + step.name + " failed");
        }
    }
    return failed;
}

void MainGameCarrier::OnUpdate() {
    // The controller is null until OnAwake. These ticks are not wrapped like the init steps: an
    // exception from one skips the ticks after it in this frame.
    if (inputCtrler_) inputCtrler_->Update();
    HeartbeatSender::instance().Update();
    RoomSyncMgr::instance().Update();
    SoldierMgr::instance().Update();
    MonsterMgr::instance().Update();
}

void MainGameCarrier::OnApplicationPause(bool paused) {
    ClientNet* net = ClientNet::instance();
    // Without a live connection the notice is dropped, not queued for later.
    if (!net || !net->IsConnected()) return;
    net->Send(paused ? "heartbeat_pause" : "heartbeat_resume");
}

}  // namespace client
