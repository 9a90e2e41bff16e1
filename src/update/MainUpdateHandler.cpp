/*
 * Carries the start-up update exchange between one process-wide server connection and the screen.
 * Connect picks and checks an address, the connection reports its state through the event
 * dispatcher, and OnNetState passes that on to the stored callbacks. The two queries each set a
 * reply callback before they send, and turn the reply into JSON or into a code with its notices.
 * The remaining steps of the run go to whatever callbacks SetScreen stored, and an unset one is
 * skipped.
 */
#include "update/MainUpdateHandler.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "net/sproto/SpDebugDump.h"
#include "startup/res/ParamMgr.h"
#include "ui/panels/PanelMgr.h"
#include "update/GameServerMgr.h"
#include "update/GuestData.h"
#include "update/Installer.h"
#include "update/IpWidget.h"
#include "update/ServerCfg.h"
#include "update/UpdateConnection.h"
#include "update/UpdateSystem.h"
#include "update/VersionMgr.h"

namespace client {

UpdateConnection& MainUpdateHandler::connection() {
    static std::unique_ptr<UpdateConnection> s = std::make_unique<UpdateConnection>();
    return *s;
}

MainUpdateHandler::MainUpdateHandler() {
    connection();
}

// Unregisters the listener, whose lambda holds a bare this and must not outlive the handler. The
// shared connection is left as it is, since other handlers may use it.
MainUpdateHandler::~MainUpdateHandler() {
    Dispose();
}

void MainUpdateHandler::Init(NetStateCallback onNetState) {
    onNetState_ = std::move(onNetState);
    // A second Init only swaps the callback. The registered lambda reaches onNetState_ through
    // this when an event arrives, so the new one takes effect without a second registration. After
    // Dispose, Init registers again.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::instance().Regist(
        UpdateConnection::kStateEvent,
        MyEventHandler::Lambda(this, "netState",
                               [this](const engine::ValueList& args) { OnNetState(args); }));
}

void MainUpdateHandler::Dispose() {
    if (!listening_) return;
    listening_ = false;
    // The key must match the registration in Init: the same this, and the name "netState" given
    // there, here with the prefix "lambda:".
    EventDispatcher::instance().UnRegist(UpdateConnection::kStateEvent, HandlerKey{this, "lambda:netState"});
}

void MainUpdateHandler::OnNetState(const engine::ValueList& args) {
    // An event without arguments counts as state -1, which still reaches onNetState_.
    const std::int32_t state = args.empty() ? -1 : static_cast<std::int32_t>(args[0].AsNumber());
    if (state == static_cast<std::int32_t>(NetState::ConnectSuccess)) {
        // The callback is called through a copy, so it may call Connect, which overwrites
        // connectCallback_, without destroying the function that is running. It is not cleared
        // afterwards, so every later success runs it again until Connect replaces it.
        if (ConnectCallback cb = connectCallback_) cb();
    }
    if (NetStateCallback cb = onNetState_) cb(state);
}

void MainUpdateHandler::Update() {
    connection().Update();
}

bool MainUpdateHandler::IsNetworkAvailable() {
    return DeviceFacts::IsNetworkAvailable();
}

bool MainUpdateHandler::IsWifi() {
    return DeviceFacts::NetworkName() == "wifi";
}

void MainUpdateHandler::Close() {
    connection().Close();
}

void MainUpdateHandler::Connect(ConnectCallback callback) {
    // Stored before the checks below, so it is already in place whichever way the attempt ends. A
    // failed one does not run it, as OnNetState calls it on success only.
    connectCallback_ = std::move(callback);
    const std::int32_t envi = QUpdater::GameServerMgr::instance().serverEnvi();
    auto entry = QUpdater::ServerCfg::instance().GetUpdateServerCfg(envi);
    if (!entry) {
        // The screen offers its retry on a failed connection; a silent stop
        // would leave it waiting.
        connection().FailConnect("null == gameServerCfg, envi: " + std::to_string(envi));
        return;
    }
    std::string ip = entry->ip, port = entry->port;
    const std::string typedIp = IpWidget::GetInputIp(), typedPort = IpWidget::GetInputPort();
    // Only what a tester typed into the picker in view: its pre-filled
    // fields hold the game server's address, not the update server's.
    if (IpWidget::OverridesUpdateServer() && !typedIp.empty() && !typedPort.empty()) {
        ip = typedIp;
        port = typedPort;
    }
    int number = 0;
    auto [p, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
    // The whole text must be a number from 1 to 65535. "8080" passes; "8080x" leaves p short of
    // the end, "70000" parses but is out of range, and "99999999999" overflows int and sets ec.
    if (port.empty() || ec != std::errc() || p != port.data() + port.size() || number < 1 || number > 65535) {
        // At most 32 characters of the port go into the message, so a long text cannot flood the
        // log.
        connection().FailConnect("update server port is not a port number: \"" + port.substr(0, 32) +
                                 "\", envi: " + std::to_string(envi));
        return;
    }
    if (ip.empty()) {
        connection().FailConnect("update server address is empty, envi: " + std::to_string(envi));
        return;
    }
    GameLogger::Log("connect updateserver, ip: " + ip + ",port:" + port);
    connection().Connect(ip, number);
}

std::string MainUpdateHandler::UpdateInfoJson(const SpObject* reply) {
    // The ordered variant keeps the keys in the order they are assigned here. attach_msg stays a
    // JSON string, even for its default "{}", so a reader has to parse it a second time.
    nlohmann::ordered_json j;
    j["error_code"] = SpObject::GetLong(reply, "error_code", -1);
    j["update_bonus"] = SpObject::GetString(reply, "update_bonus", "");
    j["update_text"] = SpObject::GetString(reply, "update_text", "");
    j["attach_msg"] = SpObject::GetString(reply, "attach_msg", "{}");
    j["srv_type"] = SpObject::GetString(reply, "srv_type", "kv");
    j["market_url"] = SpObject::GetString(reply, "market_url", "");
    j["user_bind_code"] = SpObject::GetLong(reply, "user_bind_code", 0);
    return j.dump();
}

void MainUpdateHandler::QueryUpdateInfo(UpdateInfoCallback callback) {
    const std::string& app = VersionMgr::appIdentifer();
    const std::string& res = VersionMgr::resIdentifer();
    GameLogger::Log("QueryUpdateInfo, curAppVer: " + app + ", curResVer: " + res);
    // Empty versions are only logged; the request still goes out with them.
    if (app.empty() || res.empty()) GameLogger::LogError("VersionMgr version is empty or null");
    const std::string channel = ParamMgr::param ? ParamMgr::param->channelName() : std::string();
    auto request = SpObject::Table({"phone_plat", 1, "client_version", app, "res_version", res,
                                    "login_channel", channel, "guest_id", DeviceFacts::DeviceUniqueId()});
    // Set before Send, so the reply finds its callback. The lambda owns the callback and does not
    // capture this, so it does not depend on this handler still existing. GuestData is filled
    // before the callback runs, which may therefore read it.
    connection().SetUpdateInfoCallback([callback = std::move(callback)](const SpObjectPtr& reply) {
        GameLogger::Log("OnGetUpdateInfo");
        SpDebugDump::LogDump(reply.get());
        const std::string json = UpdateInfoJson(reply.get());
        GuestData::OnGetUpdateInfo(reply.get());
        if (callback) callback(json);
    });
    connection().Send("get_update_info", request);
}

void MainUpdateHandler::RequestPopupNotice(NoticeCallback callback) {
    GameLogger::Log("send request_popup_notice");
    connection().SetNoticeCallback([callback = std::move(callback)](const SpObjectPtr& reply) {
        GameLogger::Log("on request_popup_notice");
        SpDebugDump::LogDump(reply.get());
        const auto code = static_cast<std::int32_t>(SpObject::GetLong(reply.get(), "error_code", -1));
        // A null reply gives null notices, and the callback still runs.
        SpObjectPtr notices = reply ? reply->Get("notices") : nullptr;
        if (callback) callback(code, notices);
    });
    connection().Send("request_popup_notice", SpObject::Table({"type", 1}));
}

void MainUpdateHandler::OnEvent(std::int32_t code, const engine::ValueList& args) {
    // Calling through a copy lets the callback replace the screen's callbacks with SetScreen while
    // it runs.
    if (auto cb = screen_.onEvent) cb(code, args);
}

void MainUpdateHandler::HandleInstallApp(bool startupMode) {
    GameLogger::Log("HandleInstallApp");
    auto installer = std::make_shared<Installer>();
    // Copies: the screen may be gone when the installation ends.
    auto finished = screen_.installFinished;
    // The success lambda holds only the copied callback and no this. Panels are hidden first, so
    // anything the screen opens in response is not hidden with them.
    installer->Install(
        [finished](bool reloaded) {
            PanelMgr::instance().hideAllPanel();
            if (finished) finished(reloaded);
        },
        startupMode, UpdateSystem::instance().data(), screen_.installFailed);
}

void MainUpdateHandler::ShowNotice(const SpObjectPtr& notices, std::function<void()> after) {
    if (auto cb = screen_.showNotice) cb(notices, std::move(after));
}

void MainUpdateHandler::AskDownload(std::function<void()> start) {
    if (auto cb = screen_.askDownload) cb(std::move(start));
}

void MainUpdateHandler::JumpToStore(const std::string& address) {
    if (auto cb = screen_.jumpToStore) cb(address);
}

void MainUpdateHandler::OnProgress(DownloadProgress progress) {
    // Runs on the calling thread, with no switch to the main thread; the same holds for the two
    // methods below.
    if (screen_.onProgress) screen_.onProgress(progress);
}

void MainUpdateHandler::OnDownloadError() {
    if (screen_.onDownloadError) screen_.onDownloadError();
}

void MainUpdateHandler::OnMd5Check(const std::optional<std::string>& md5) {
    if (screen_.onMd5Check) screen_.onMd5Check(md5);
}

}  // namespace client
