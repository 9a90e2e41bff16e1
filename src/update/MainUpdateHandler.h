#pragma once

#include <functional>

#include "engine/core/Value.h"
#include "update/IUpdateHandler.h"

namespace client {

class UpdateConnection;

// The start-up update screen's handler: one update-server connection shared
// by every handler of the process, made by the first, and the notice and
// update-info queries over it. Main thread only.
class MainUpdateHandler : public IUpdateHandler {
public:
    using NetStateCallback = std::function<void(std::int32_t state)>;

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

    // The process's one connection, made on first use and kept.
    static UpdateConnection& connection();
    // The update-info JSON of a reply.
    static std::string UpdateInfoJson(const SpObject* reply);

private:
    void OnNetState(const engine::ValueList& args);

    ConnectCallback connectCallback_;
    NetStateCallback onNetState_;
    bool listening_ = false;
};

}  // namespace client
