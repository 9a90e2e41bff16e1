/*
 * Runs the client from the first awake call to the running game. OnAwake sets up the services,
 * OnStart begins a chain of callbacks, and each link starts the next only when its own work
 * reports back. The chain leads through CheckOnlineUpdate to StartFirstLoading, which queues seven
 * preloader steps, the last of which starts Lua. OnLuaStarted then starts the carrier. Meanwhile
 * the frame callbacks already run, and Mark records how far the start has come.
 */
#include "startup/core/GameCore.h"

#include "effects/GrayCamera.h"
#include "effects/ShaderCtrler.h"
#include "effects/audio/ZQAudioMgr.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "fish/paths/PathCtrler.h"
#include "fish/world/MonsterSpawnMgr.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/events/TimeMgr.h"
#include "foundation/events/TimerThread.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/GameLogger.h"
#include "foundation/log/LogCat.h"
#include "foundation/log/Logger.h"
#include "foundation/util/GlobalObjs.h"
#include "net/socket/ClientNet.h"
#include "sdk/game/PlatformSdkMgr.h"
#include "sdk/game/StartAppUpload.h"
#include "startup/core/AppFacade.h"
#include "startup/core/GamePreloader.h"
#include "startup/core/Gm.h"
#include "startup/core/MainGameCarrier.h"
#include "startup/core/StartupCfgReader.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ParamMgr.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/SpriteAtlasManager.h"
#include "ui/GameAdBg.h"
#include "ui/panels/GameIcon.h"
#include "ui/panels/ScreenAnchor.h"
#include "update/TLog.h"
#include "update/FirstResInitMgr.h"
#include "update/UpdateUiMain.h"
#include "update/VersionMgr.h"

namespace client {

// Kept out of the header, which therefore needs neither engine::Ref nor the full GamePreloader
// type.
struct GameCore::PreloaderRef {
    engine::Ref<GamePreloader> ref;
};

GameCore::GameCore()
    : carrier_(std::make_unique<MainGameCarrier>()), preloader_(std::make_unique<PreloaderRef>()) {}

// Defaulted here and not in the header, because the unique_ptr can only delete PreloaderRef where
// that type is complete.
GameCore::~GameCore() = default;

// Appends without looking for an earlier entry, so a chain step called again on its own is listed
// twice, each time with its frame.
void GameCore::Mark(const std::string& step) {
    trace_.push_back({step, engine::Time::frameCount()});
}

bool GameCore::Reached(const std::string& step) const {
    for (const auto& e : trace_)
        if (e.step == step) return true;
    return false;
}

GamePreloader* GameCore::firstPreloader() const {
    return preloader_->ref.Get();
}

void GameCore::OnAwake() {
    Gm::Init();
    // The on-screen console records from the first moment, so that the
    // scripts' "SHOW_LOG_CAT" shows the whole run.
    LogCat::Init();
    carrier_->OnAwake();
    Logger::instance().StartLogging();
    // The camera and panel references read below belong to GlobalObjs, so this comes before them.
    GlobalObjs::Init();
    // Without a main camera the mirror centre is simply not set here.
    if (auto* cam = GlobalObjs::s_mainCam.Get()) PathCtrler::SetMirrorCentre(cam->transform().position());
    ClientNet::Initialize();
    PlatformSdkMgr::instance().InitSdk();
    ScreenAnchor::InitAnchorPos(GlobalObjs::s_gamePanel.Get());
    GameLogger::Log("GameCore OnAwake......");
    GrayCamera::Init();
}

void GameCore::OnStart() {
    GameLogger::Log("GameCore OnStart");
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    DEdiro::PlatformChannelCfg::instance().LoadCfg();
    I18NS::instance().Prepare();
    // The steps are nested because each needs the result of the one around it. A service that
    // never calls back stops the chain there, and the last mark in the trace tells where.
    VersionMgr::Initialize(Guard([this] {
        // 3a: the packaged version is known; load the first base bundles.
        Mark("3a");
        AssetBundleMgr::instance().PreLoadAssetBundlePart1(Guard([this] {
            // 3b: server list, then the application settings.
            Mark("3b");
            StartupCfgReader::Init(Guard([this] {
                // 3c
                Mark("3c");
                // The launch report needs the server list and the channel,
                // both read now.
                StartAppUpload::Initialize(
                    ParamMgr::param ? static_cast<std::int32_t>(ParamMgr::param->channel) : 0,
                    GameDef::APP_PLATFORM);
                GameAdBg::TweenGameLogo();
                CheckOnlineUpdate();
            }));
        }));
    }));
    // Not part of the chain: this runs as soon as VersionMgr::Initialize returns, however far the
    // callbacks have come by then.
    PlatformSdkMgr::instance().InitAdsSDK();
}

// The delay is five times the length of the current frame, so a frame of 0.02 s gives 0.1 s, and a
// slow frame stretches the wait.
void GameCore::CheckOnlineUpdate() {
    Mark("3d");
    GameLogger::Log("CheckOnlineUpdate");
    TLog::ReportStartGame();
    // About five frames later, on the scaled list.
    DelayCallMgr::Call(Guard([this] {
                           Mark("3e");
                           UpdateUiMain::Show(Guard([this] {
                                                  Mark("3f");
                                                  // The first resources must be in before
                                                  // anything loads.
                                                  FirstResInitMgr::instance().Run(
                                                      Guard([this] { StartFirstLoading(); }));
                                              }),
                                              true);
                       }),
                       engine::Time::deltaTime() * 5, true);
}

void GameCore::StartFirstLoading() {
    LocalizationMgr::instance().Init();
    GameLogger::Log("StartFirstLoading");
    // No final callback is passed, because the last step carries the start on by itself.
    GamePreloader* preloader = GamePreloader::Create("PreloadingPanel.prefab", nullptr);
    preloader_->ref = engine::Ref<GamePreloader>(preloader);

    // Adding a step only queues it; nothing runs before Run below. The order matters: the
    // remaining bundles come first, then the services, and Lua last. The seven pauses add up to
    // 0.34 s on top of the work itself.
    preloader->AddAsyncStep(
        [this](GamePreloader::Action done) {
            Mark("preload1");
            AssetBundleMgr::instance().PreLoadAssetBundlePart2(std::move(done));
        },
        0.01f);
    preloader->AddAsyncStep(
        [this](GamePreloader::Action done) {
            Mark("preload2");
            AssetBundleMgr::instance().PreLoadAssetBundlePart3(std::move(done));
        },
        0.01f);
    preloader->AddStep(
        [this] {
            Mark("preload3");
            ResourceManager::instance().Initialize();
            GameLogger::Log("ResourceManager.instance.Initialize() ok");
            TimerThread::instance().Initialize();
            GameLogger::Log("TimerThread.instance.Initialize() ok");
            // Started with an empty callback, after the thread has been initialised.
            TimerThread::instance().SetTimer_Loop(0, 1000, {});
            GameLogger::Log("TimerThread.instance.SetTimer_Loop ok");
            I18NS::instance().Load();
            GameLogger::Log("I18NS.instance.initialize() ok");
            MonsterSpawnMgr::instance().Init();
            GameLogger::Log("MonsterSpawnMgr.instance.Init() ok");
        },
        0.1f);
    preloader->AddAsyncStep(
        [this](GamePreloader::Action done) {
            Mark("preload4");
            GameIcon::StartLoadGameIcon(std::move(done));
        },
        0.01f);
    preloader->AddStep(
        [this] {
            Mark("preload5");
            ZQSystem::ZQAudioMgr::instance().Init();
            SpriteAtlasManager::instance().Initialize();
            GlobalCfg::instance().InitCfg();
            ShaderCtrler::Init();
            GrayCamera::ApplyConfigSwitch();
        },
        0.1f);
    preloader->AddStep(
        [this] {
            Mark("preload6");
            // Calls Parse until it returns false, all within this step, so the localisation is
            // through before the Lua step begins.
            while (LocalizationMgr::instance().Parse()) {
            }
        },
        0.01f);
    preloader->AddStep(
        [this] {
            Mark("preload7");
            // This step counts as done when StartUp returns, although the Lua files load across
            // later frames. The preloader can therefore finish before OnLuaStarted runs. Only the
            // first StartUp of a run calls back, so a repeated StartFirstLoading does not reach
            // OnLuaStarted again.
            AppFacade::Instance().StartUp(Guard([this] { OnLuaStarted(); }));
        },
        0.1f);
    preloader->Run();
}

// The carrier's OnStart hangs on Lua being up, not on GameCore::OnStart, so its OnAwake and
// OnUpdate can come well before it.
void GameCore::OnLuaStarted() {
    Mark("luaStarted");
    carrier_->OnStart();
    TLog::ReportOpenLoginUi();
}

// The order within a frame is carrier, Lua, then timers. The Lua tick does nothing until the
// scripts' Main has run. A script error leaves as an exception, in which case the timers do not
// advance in that frame.
void GameCore::OnUpdate() {
    carrier_->OnUpdate();
    AppFacade::Instance().LuaUpdate();
    TimeMgr::GetInstance().Update(engine::Time::deltaTime());
}

void GameCore::OnLateUpdate() {
    AppFacade::Instance().LuaLateUpdate();
}

// Here Lua goes before the carrier, the reverse of OnUpdate.
void GameCore::OnFixedUpdate() {
    AppFacade::Instance().LuaFixedUpdate();
    carrier_->OnFixedUpdate();
}

// Event listeners hear of the change before the carrier does; focus changes follow the same order.
void GameCore::OnApplicationPause(bool paused) {
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_APPLICATION_PAUSE),
                                              {engine::Value(paused)});
    carrier_->OnApplicationPause(paused);
}

void GameCore::OnApplicationFocus(bool focused) {
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::ON_APPLICATION_FOCUS),
                                              {engine::Value(focused)});
    carrier_->OnApplicationFocus(focused);
}

}  // namespace client
