#pragma once

#include <functional>

#include "engine/core/Value.h"
#include "update/IUpdateHandler.h"

namespace client {

class UpdateConnection;

// The start-up update screen's handler: one update-server connection shared
// by every handler of the process, made by the first, and the notice and
// update-info queries over it; every step of the run goes on to the screen
// through the callbacks it set. Main thread only, but for the three worker
// callbacks, which the screen must take on any thread.
class MainUpdateHandler : public IUpdateHandler {
public:
    using NetStateCallback = std::function<void(std::int32_t state)>;

    // What the screen does for each step; an unset one does nothing.
    struct ScreenCallbacks {
        std::function<void(std::int32_t code, const engine::ValueList& args)> onEvent;
        std::function<void(const SpObjectPtr& notices, std::function<void()> after)> showNotice;
        std::function<void(std::function<void()> start)> askDownload;
        std::function<void(const std::string& address)> jumpToStore;
        std::function<void(DownloadProgress)> onProgress;
        std::function<void()> onDownloadError;
        std::function<void(const std::optional<std::string>&)> onMd5Check;
        // The installation ended: true when the versions were reloaded.
        std::function<void(bool reloaded)> installFinished;
        // The installation failed; nothing changed.
        std::function<void()> installFailed;
    };

    MainUpdateHandler();
    ~MainUpdateHandler() override;
    MainUpdateHandler(const MainUpdateHandler&) = delete;
    MainUpdateHandler& operator=(const MainUpdateHandler&) = delete;

    // Listens to the connection's states: on each, after a connect success
    // the connect callback runs, then onNetState with the state.
    void Init(NetStateCallback onNetState);
    // Stops listening.
    void Dispose();

    void Update() override;
    bool IsNetworkAvailable() override;
    // Connects to the update server of the environment in force. No such
    // server, or a port that is no number, is logged by name and told as a
    // failed connection.
    void Connect(ConnectCallback callback) override;
    void Close() override;
    // Sends get_update_info; the reply becomes a JSON object of error_code,
    // update_bonus, update_text, attach_msg, srv_type, market_url and
    // user_bind_code, with their defaults, and sets GuestData.
    void QueryUpdateInfo(UpdateInfoCallback callback) override;
    // Sends request_popup_notice; the callback gets error_code (default -1)
    // and notices (default none).
    void RequestPopupNotice(NoticeCallback callback) override;
    bool IsWifi() override;

    void SetScreen(ScreenCallbacks callbacks) { screen_ = std::move(callbacks); }
    void OnEvent(std::int32_t code, const engine::ValueList& args) override;
    // Logs "HandleInstallApp" and installs the update flow's data; its end
    // hides every panel of the panel manager, then tells the screen.
    void HandleInstallApp(bool startupMode) override;
    void ShowNotice(const SpObjectPtr& notices, std::function<void()> after) override;
    void AskDownload(std::function<void()> start) override;
    void JumpToStore(const std::string& address) override;
    void OnProgress(DownloadProgress progress) override;
    void OnDownloadError() override;
    void OnMd5Check(const std::optional<std::string>& md5) override;

    // The process's one connection, made on first use and kept.
    static UpdateConnection& connection();
    // The update-info JSON of a reply.
    static std::string UpdateInfoJson(const SpObject* reply);

private:
    void OnNetState(const engine::ValueList& args);

    ConnectCallback connectCallback_;
    NetStateCallback onNetState_;
    ScreenCallbacks screen_;
    bool listening_ = false;
};

}  // namespace client
