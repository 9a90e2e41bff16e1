#include "startup/core/LayerWiring.h"

#include "combat/MyInfoMgr.h"
#include "combat/SeatManager.h"
#include "combat/SoldierMgr.h"
#include "effects/audio/ZQAudioMgr.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/EngineUtils.h"
#include "net/http/FeedBackLogic.h"
#include "net/socket/LoginMgr.h"
#include "sdk/AppMisc.h"
#include "sdk/PlatformSdkMgr.h"
#include "startup/res/ParamMgr.h"
#include "ui/ScreenAnchor.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/PanelMgr.h"
#include "update/DownloadDirectory.h"
#include "update/GameServerMgr.h"

namespace client {

namespace {

void WireDeviceFacts() {
    using OrbSdk::AppMisc;
    DeviceFacts::country = AppMisc::GetCountry;
    DeviceFacts::currencyCountry = AppMisc::GetCurrencyCountry;
    DeviceFacts::availableMemory = AppMisc::GetSystemAvaialbeMemorySize;
    DeviceFacts::isEmulator = AppMisc::IsEmulator;
    DeviceFacts::setClipboard = AppMisc::SetClipboard;
    DeviceFacts::deviceUniqueId = [] { return PlatformSdkMgr::instance().GetDeviceUniqueId(); };
    DeviceFacts::oaid = [] { return MyInfoMgr::instance().oaid(); };
    DeviceFacts::isNetworkAvailable = AppMisc::IsNetworkAvailable;
    DeviceFacts::networkName = AppMisc::GetNetworkName;
    ParamMgr::channelMsgSource = AppMisc::GetChannelMsg;
}

void WireAppParams() {
    DEdiro::PlatformChannelCfg::currentChannel = []() -> std::optional<std::int32_t> {
        if (!ParamMgr::param) return std::nullopt;
        return static_cast<std::int32_t>(ParamMgr::param->channel);
    };
    ParamMgr::serverDefaultChanged = [] {
        return QUpdater::GameServerMgr::instance().cacheSvrDefaultValueChange;
    };
    GameDef::isTestServer = [] { return QUpdater::GameServerMgr::instance().IsTestServer(); };
    GameDef::memberId = [] { return MyInfoMgr::instance().memberId(); };
    Logger::playerName = [] { return MyInfoMgr::instance().nickName(); };
}

void WireDownloads() {
    DownloadDirectory::platform.downloadPathByNeedSize = OrbSdk::AppMisc::GetDownloadPathByNeedSize;
    DownloadDirectory::platform.createDirectory = OrbSdk::AppMisc::CreateDirectory;
}

void WireSeatsAndScreen() {
    auto& hooks = EngineUtils::hooks;
    hooks.chairTaken = [](int chair) { return SoldierMgr::instance().GetSolderByChairID(chair) != nullptr; };
    hooks.myChairId = [] { return SeatManager::instance().myChairId(); };
    hooks.bottomCenter = ScreenAnchor::bottomCenter;
    hooks.topCenter = ScreenAnchor::topCenter;
    hooks.vibrationEnabled = [] { return ZQSystem::ZQAudioMgr::instance().EnableVibrate(); };
}

void WireUserInterface() {
    FeedBackLogic::showTips = [](const std::string& text) { CommonUi::CreateFlyTips(text); };
    LoginMgr::reloginUi.dropInputBlocker = CommonUi::DestroyFullScreenCollider;
    LoginMgr::reloginUi.showLoginScreen = [] {
        PanelMgr::instance().hideAllPanel();
        CommonUi::DestroyWaitLoadingPanel();
        PanelMgr::instance().ShowPanelForLua(1, "LoginPanel");
    };
}

}  // namespace

void WireLayers() {
    WireDeviceFacts();
    WireAppParams();
    WireDownloads();
    WireSeatsAndScreen();
    WireUserInterface();
    // The avatar count-down of the seated players joins the per-second tick
    // once per process.
    static const int perSecondTick =
        TimerThread::instance().JoinPerSecondTick([] { SoldierMgr::instance().FixedUpdatePerSecond(); });
    (void)perSecondTick;
}

}  // namespace client
