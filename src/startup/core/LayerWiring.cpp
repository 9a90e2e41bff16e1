/*
 * Fills the hooks of the lower layers with functions that forward to the managers above them, so
 * that those layers need not include what answers them. WireLayers runs one wiring function per
 * subject and then joins the per-second tick. Most hooks are lambdas that look up their singleton
 * when called, not when wired, so wiring itself does not ask those managers for anything. Where an
 * answer can be absent, the hook returns an empty optional or skips the call.
 */
#include "startup/core/LayerWiring.h"

#include "combat/fire/AttackCommander.h"
#include "combat/fire/CombatRewardsPort.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "combat/fire/SoldierMgr.h"
#include "combat/hit/ColliderManager.h"
#include "effects/audio/ZQAudioMgr.h"
#include "effects/scene/HitScreenFactor.h"
#include "fish/world/FishCombatPort.h"
#include "fish/world/FishRewardsPort.h"
#include "foundation/config/FestivalFishCfg.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/events/TimerThread.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/LogCat.h"
#include "foundation/log/Logger.h"
#include "foundation/util/DeviceFacts.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/http/FeedBackLogic.h"
#include "net/socket/LoginMgr.h"
#include "net/socket/NetMsgDispatcher.h"
#include "rewards/FishScatteringCfg.h"
#include "rewards/coins/AddScoreShowMgr.h"
#include "rewards/coins/FlyCoinMgr.h"
#include "rewards/deaths/SpecialMonsterDieLogic.h"
#include "sdk/bridge/SdkPay.h"
#include "sdk/bridge/SdkSettings.h"
#include "sdk/game/AppMisc.h"
#include "sdk/game/PlatformSdkMgr.h"
#include "sdk/game/StartAppUpload.h"
#include "startup/res/PackedRes.h"
#include "startup/res/ParamMgr.h"
#include "ui/LoadingTips.h"
#include "ui/screens/RankNetMsgProcessor.h"
#include "ui/panels/ScreenAnchor.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/PanelMgr.h"
#include "ui/panels/UIDepthMgr.h"
#include "ui/screens/SensitiveSwitch.h"
#include "ui/screens/UniWebRoot.h"
#include "update/DownloadDirectory.h"
#include "update/GameServerMgr.h"
#include "update/UpdatePlatform.h"

namespace client {

namespace {

void WireDeviceFacts() {
    using OrbSdk::AppMisc;
    // The AppMisc functions fit the hooks as they are and are assigned directly; the facts that
    // need an instance are wrapped in lambdas below.
    DeviceFacts::country = AppMisc::GetCountry;
    DeviceFacts::currencyCountry = AppMisc::GetCurrencyCountry;
    DeviceFacts::availableMemory = AppMisc::GetSystemAvaialbeMemorySize;
    DeviceFacts::isEmulator = AppMisc::IsEmulator;
    DeviceFacts::setClipboard = AppMisc::SetClipboard;
    DeviceFacts::deviceUniqueId = [] { return PlatformSdkMgr::instance().GetDeviceUniqueId(); };
    DeviceFacts::oaid = [] { return MyInfoMgr::instance().oaid(); };
    DeviceFacts::isNetworkAvailable = AppMisc::IsNetworkAvailable;
    DeviceFacts::simProvider = AppMisc::GetSimProvider;
    DeviceFacts::networkName = AppMisc::GetNetworkName;
    // Reads the static at each call, so an id that is set after the wiring is still seen.
    DeviceFacts::uploadUuid = [] { return StartAppUpload::uploadUUID; };
    ParamMgr::channelMsgSource = AppMisc::GetChannelMsg;
}

void WireAppParams() {
    // Before the parameters exist there is no channel to report; the empty optional keeps that
    // case apart from a real channel whose number is 0.
    DEdiro::PlatformChannelCfg::currentChannel = []() -> std::optional<std::int32_t> {
        if (!ParamMgr::param) return std::nullopt;
        return static_cast<std::int32_t>(ParamMgr::param->channel);
    };
    ParamMgr::serverDefaultChanged = [] {
        // The flag is read afresh each time, so a change made after the wiring reaches ParamMgr.
        return QUpdater::GameServerMgr::instance().cacheSvrDefaultValueChange;
    };
    GameDef::isTestServer = [] { return QUpdater::GameServerMgr::instance().IsTestServer(); };
    GameDef::memberId = [] { return MyInfoMgr::instance().memberId(); };
    // The name is fetched when asked for, so the logger follows a player who logs in after the
    // wiring.
    Logger::playerName = [] { return MyInfoMgr::instance().nickName(); };
}

void WireDownloads() {
    // These two fill members of one shared platform object, while the update hooks below are
    // separate statics.
    DownloadDirectory::platform.downloadPathByNeedSize = OrbSdk::AppMisc::GetDownloadPathByNeedSize;
    DownloadDirectory::platform.createDirectory = OrbSdk::AppMisc::CreateDirectory;
    UpdatePlatform::installApk = OrbSdk::AppMisc::InstallApk;
    UpdatePlatform::gotoAppStore = OrbSdk::AppMisc::GotoAppStore;
    // Opening the SDK's update needs the manager's instance, so this one is wrapped where its
    // neighbours are plain functions.
    UpdatePlatform::openSdkUpdate = [](const std::string& address) {
        PlatformSdkMgr::instance().OpenSdkUpdate(address);
    };
}

void WireSeatsAndScreen() {
    // A reference, not a copy: the assignments below must land in the shared hooks of EngineUtils.
    auto& hooks = EngineUtils::hooks;
    // A chair counts as taken exactly when a soldier is found for it; the soldier itself is not
    // handed down, only the yes or no.
    hooks.chairTaken = [](int chair) { return SoldierMgr::instance().GetSolderByChairID(chair) != nullptr; };
    hooks.myChairId = [] { return SeatManager::instance().myChairId(); };
    hooks.bottomCenter = ScreenAnchor::bottomCenter;
    hooks.topCenter = ScreenAnchor::topCenter;
    hooks.vibrationEnabled = [] { return ZQSystem::ZQAudioMgr::instance().EnableVibrate(); };
}

void WireUserInterface() {
    LocalizationMgr::dropLoadingTips = LoadingTips::DropCache;
    LogCat::panelHooks.createPanel = [](engine::SceneObject* parent, const std::string& name) {
        return CommonUi::CreatePanel(parent, name, false);
    };
    LogCat::panelHooks.raiseToLevel = [](engine::SceneObject* panel, int level) {
        UIDepthMgr::AdjustPanelDepth(panel, level);
    };
    // Every routed message passes the rankings' processor first.
    NetMsgDispatcher::SetProcessorFactory([] { return std::make_unique<RankNetMsgProcessor>(); });
    FeedBackLogic::showTips = [](const std::string& text) { CommonUi::CreateFlyTips(text); };
    LoginMgr::reloginUi.dropInputBlocker = CommonUi::DestroyFullScreenCollider;
    // The order matters: hideAllPanel runs before the login panel is shown, so it does not act on
    // that panel, and the waiting panel is taken down before the player is asked to log in again.
    LoginMgr::reloginUi.showLoginScreen = [] {
        PanelMgr::instance().hideAllPanel();
        CommonUi::DestroyWaitLoadingPanel();
        PanelMgr::instance().ShowPanelForLua(1, "LoginPanel");
    };
    // The sensitive switches hide what the current server's type asks.
    SensitiveSwitch::currentServerType = [] {
        // The enum goes down as a plain int, so the switches need not know the server manager's
        // type.
        return static_cast<int>(QUpdater::GameServerMgr::instance().serverType());
    };
}

// The festival flags are a text packed with the client, the flags file for
// the next build goes under the persistent folder, and the big-award icons
// are switched by the scripts.
void WireFestival() {
    // The caller gives the bare name and the ending is added here: "flags" is looked up as
    // "flags.json".
    FestivalInfo::s_loadResourceText = [](const std::string& name) {
        return PackedRes::LoadText(name + ".json");
    };
    FestivalInfo::s_dataFolder.clear();
    FestivalFishCfg::s_callLua = [](const std::string& function, const engine::ValueList& args) {
        LuaCallHelper::CallLuaFunction(function, args);
    };
}

// The fish world's reward displays and seats come from combat; the
// black-hole totals it receives go to the special deaths above combat.
void WireFishWorld() {
    // The combat singletons are fetched inside each hook, so wiring the fish world does not create
    // them.
    FishCombatPort::killMonster = [](const Victim& victim) {
        AttackCommander::instance().KillMonster(victim);
    };
    FishCombatPort::showScoreNum = [](const engine::Vector3& position, std::int32_t fishType,
                                      std::int32_t chair, std::int64_t bonus) {
        AttackCommander::instance().ShowScoreNum(position, fishType, chair, bonus);
    };
    FishCombatPort::isUiTopSeat = [](std::int32_t chair) {
        return SeatManager::instance().IsUiTopSeat(chair);
    };
    // A uid with no soldier gives an empty optional, which the caller can tell from every chair
    // number, 0 included.
    FishCombatPort::chairOfUid = [](const std::string& uid) -> std::optional<std::int32_t> {
        Soldier* soldier = SoldierMgr::instance().GetSolderByUid(uid);
        if (!soldier) return std::nullopt;
        return soldier->GetChairId();
    };
    // Fish circles go to the hit detector there is; none is made for a
    // fish that leaves after it is gone.
    FishCombatPort::addFishCircle = [](engine::Transform* node, float radius) {
        ColliderManager::instance()->AddFish(node, radius);
    };
    FishCombatPort::removeFishCircle = [](engine::Transform* node) {
        // existing() is asked instead of instance(), because it may give null and the removal is
        // then simply skipped.
        if (ColliderManager* m = ColliderManager::existing()) m->RemoveFish(node);
    };
    FishRewardsPort::fadeBlackHole = [](const std::string& uid, std::int64_t score) {
        SpecialMonsterDieLogic::instance().FadeBlackHole(uid, score);
    };
    // The total is taken from the first entry alone: entries with totals 30 and 50 give 30. An
    // unknown monster and an empty list both give no total, and the check also keeps front() from
    // being called on an empty list.
    FishRewardsPort::scatteringTotal = [](std::int32_t monsterId) -> std::optional<std::int32_t> {
        const std::vector<FishScatteringItem>* items = FishScatteringCfg::instance().GetItems(monsterId);
        if (!items || items->empty()) return std::nullopt;
        return items->front().total;
    };
}

// The web view's page closes reach the channel payment's open order; the
// view's build settings come from the SDK's settings.
void WirePlatformSdk() {
    UniWebRoot::onPageClosed = [] {
        // Only a payment object that is already there is told; a page closed without one changes
        // nothing.
        if (auto* kirip = OrbSdk::KiripPayAndroid::existing()) kirip->PayEnd();
    };
    // The settings are read at each call, so nothing is cached in the web view's hooks.
    UniWebRoot::activityClass = [] { return OrbSdk::SdkSettings::Get().activityClass; };
    UniWebRoot::fileProviderAuthority = [] { return OrbSdk::SdkSettings::Get().fileProviderAuthority; };
}

// A kill's score pop-up and coin flight come from the rewards above combat.
void WireCombatRewards() {
    CombatRewardsPort::showScore = [](const engine::Vector3& uiPosition, std::int64_t amount, bool own,
                                      std::int32_t fishBonus) {
        // The position is already in interface coordinates, going by the parameter, and is passed
        // on unchanged, as are the amounts.
        AddScoreShowMgr::instance().ShowAddScore(uiPosition, amount, own, fishBonus);
    };
    CombatRewardsPort::createFlyCoin = [](std::int32_t chair, bool topSeat, const engine::Vector3& position,
                                          std::int32_t coins, std::int32_t fishBonus, std::int64_t won,
                                          CombatRewardsPort::FlightEnd end) {
        // The callback is captured by value because it may run after this call has returned. The
        // landing reports a value list, which is unpacked into typed arguments: a list of 2, 50
        // and 1200 becomes end(2, 50, 1200), the third as a 64-bit number. A shorter list, or an
        // empty end, calls nothing.
        FlyCoinMgr::instance().CreateFlyCoin(
            chair, topSeat, position, coins, fishBonus, won, [end](const engine::ValueList& landed) {
                if (end && landed.size() >= 3) end(landed[0].AsInt(), landed[1].AsInt(), landed[2].AsLong());
            });
    };
}

}  // namespace

// The scene light tells the hit detector how large the screen is.
void WireHitScreenFactor() {
    // The factor goes into a static member, so it can be written before a detector exists.
    HitScreenFactor::SetWriter([](float factor) { ColliderManager::s_distanceMetricOnScreenFactor = factor; });
}

// Call this before lower code relies on a hook, since each one keeps its earlier content until its
// wiring function has run. A second call assigns the hooks again, but the static below is
// initialised once, so the tick is not joined twice.
void WireLayers() {
    WireHitScreenFactor();
    WireDeviceFacts();
    WireAppParams();
    WireDownloads();
    WireSeatsAndScreen();
    WireUserInterface();
    WireFestival();
    WireFishWorld();
    WirePlatformSdk();
    WireCombatRewards();
    // The avatar count-down of the seated players joins the per-second tick
    // once per process.
    static const int perSecondTick =
        TimerThread::instance().JoinPerSecondTick([] { SoldierMgr::instance().FixedUpdatePerSecond(); });
    (void)perSecondTick;
}

}  // namespace client
