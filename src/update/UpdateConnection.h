#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "net/socket/INetStateListener.h"
#include "net/sproto/SpObject.h"

namespace client {

class NetSocket;
struct SpRpcResult;

// The connection to the update server: a protocol socket of its own (no
// heartbeat, enciphered frames, the game's schemas) that carries the popup
// notice and the update-info query. States reach the rest of the client as
// the event "UPDATE_SERVER_NET_WORK_STATE_CHANGE" with the state's number.
// Main thread only: Update hands out what the socket received.
class UpdateConnection : public INetStateListener {
public:
    using ReplyCallback = std::function<void(const SpObjectPtr& reply)>;

    static constexpr const char* kStateEvent = "UPDATE_SERVER_NET_WORK_STATE_CHANGE";

    UpdateConnection();
    ~UpdateConnection() override;
    UpdateConnection(const UpdateConnection&) = delete;
    UpdateConnection& operator=(const UpdateConnection&) = delete;

    // Pumps the socket; call each frame.
    void Update();
    // Connects, not in resend mode.
    void Connect(const std::string& address, int port);
    // An attempt that cannot even start (no server, a bad address): logged
    // with the reason and told as ConnectFail at the next Update, as any
    // failed attempt is.
    void FailConnect(const std::string& reason);
    void Close();
    // Closes and drops the socket.
    void Dispose();
    // Sends a request under a new session; 0 without a socket.
    std::int32_t Send(const std::string& protoName, const SpObjectPtr& value);

    // Replaced by each query.
    void SetUpdateInfoCallback(ReplyCallback cb) { updateInfoCallback_ = std::move(cb); }
    void SetNoticeCallback(ReplyCallback cb) { noticeCallback_ = std::move(cb); }

    // Logs "network state:{0}, param:{1}" and dispatches the state event.
    void OnNetStateChanged(NetState state, const engine::Value& param) override;

    NetSocket* socket() const { return socket_.get(); }

private:
    void OnRecvData(const SpRpcResult& result);
    void onServerRequest(const SpRpcResult& result);

    std::unique_ptr<NetSocket> socket_;
    ReplyCallback updateInfoCallback_;
    ReplyCallback noticeCallback_;
    std::deque<std::string> failures_;
};

}  // namespace client
