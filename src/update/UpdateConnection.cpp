/*
 * Wraps the socket used during an update and turns its activity into events and callbacks. Update
 * drives it: the socket is pumped first, then at most one queued connect failure is reported.
 * State changes go out through EventDispatcher, while replies pass through OnRecvData to the
 * callback stored for their protocol name. After Dispose the socket is null, and Connect, Close
 * and Send do nothing.
 */
#include "update/UpdateConnection.h"

#include <cstdlib>

#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/NetSocket.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpRpc.h"

namespace client {

UpdateConnection::UpdateConnection() : socket_(std::make_unique<NetSocket>(false)) {
    socket_->AddStateListener(this);
    socket_->Initialize(
        GameSchemas::ServerToClient(), GameSchemas::ClientToServer(), GameSchemas::kPackageType,
        [this](const SpRpcResult& r) { OnRecvData(r); }, true);
}

UpdateConnection::~UpdateConnection() {
    Dispose();
}

void UpdateConnection::Update() {
    if (socket_) socket_->Update();
    // One at a time, as the socket hands out its states.
    if (!failures_.empty()) {
        // The reason is taken out of the queue before listeners run, so one that calls FailConnect
        // again only appends an entry for a later Update.
        std::string reason = std::move(failures_.front());
        failures_.pop_front();
        OnNetStateChanged(NetState::ConnectFail, engine::Value(reason));
    }
}

void UpdateConnection::Connect(const std::string& address, int port) {
    if (socket_) socket_->Connect(address, port, false);
}

// The failure is queued, not dispatched here, so listeners hear of it from Update and never inside
// the caller's own call.
void UpdateConnection::FailConnect(const std::string& reason) {
    GameLogger::LogError(reason);
    failures_.push_back(reason);
}

void UpdateConnection::Close() {
    if (socket_) socket_->Close();
}

// Can run twice, as when the destructor follows an explicit call. The listener is removed before
// the socket is released, and Close runs while it is still registered.
void UpdateConnection::Dispose() {
    if (!socket_) return;
    socket_->Close();
    socket_->RemoveStateListener(this);
    socket_.reset();
}

std::int32_t UpdateConnection::Send(const std::string& protoName, const SpObjectPtr& value) {
    return socket_ ? socket_->Send(protoName, value) : 0;
}

// The parameter, such as a failure reason, is only logged; listeners of the event receive just the
// state number.
void UpdateConnection::OnNetStateChanged(NetState state, const engine::Value& param) {
    GameLogger::Log(engine::Format("network state:{0}, param:{1}", std::string(NetStateName(state)), param));
    EventDispatcher::instance().DispatchEvent(kStateEvent, {engine::Value(static_cast<std::int32_t>(state))});
}

void UpdateConnection::onServerRequest(const SpRpcResult&) {}

void UpdateConnection::OnRecvData(const SpRpcResult& result) {
    // The reply callbacks run inside this block, so a standard exception thrown by one is logged
    // here and does not travel on into the socket.
    try {
        if (!result.Protocol && !result.Data && result.Op == SpRpcOp::Unknown) {
            GameLogger::LogError("UpdateConnection.onRecvData result null");
            return;
        }
        if (result.Op == SpRpcOp::Request) {
            onServerRequest(result);
            return;
        }
        // Responses are told apart by protocol name alone, and one with any other name is ignored
        // without a log.
        if (result.Op != SpRpcOp::Response || !result.Protocol) return;
        const std::string& name = result.Protocol->Name;
        if (name == "get_update_info") {
            // A copy: the callback may send the next query and replace it.
            if (ReplyCallback cb = updateInfoCallback_) cb(result.Data);
        } else if (name == "request_popup_notice") {
            GameLogger::Log("onGetNoticeInfoCb");
            SpDebugDump::LogDump(result.Data.get());
            if (ReplyCallback cb = noticeCallback_) cb(result.Data);
        }
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("update onRecvData error, exp: ") + e.what());
        GameLogger::LogError("environment stackTrace: " + engine::CurrentStackTrace());
    }
}

}  // namespace client
