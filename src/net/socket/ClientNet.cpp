/*
 * Owns the NetSocket and passes what it receives to the dispatcher and to one-shot response
 * handlers. Initialize makes the object, the constructor claims the single instance and InitSocket
 * wires the hooks; Update then drives the socket. Handlers wait in oneShot_ by session number
 * until a response takes them, a renumbering moves them or a lost connection drops them. Release
 * undoes the wiring, from OnDestroy or the destructor.
 */
#include "net/socket/ClientNet.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/NetworkManager.h"
#include "net/sproto/GameSchemas.h"

namespace client {

namespace {
std::mutex g_connectedMutex;
NetSocket* g_connectedSocket = nullptr;
}  // namespace

bool ClientNet::InstanceConnected() {
    // The lock is held through IsConnected, so Release cannot go on to close the socket in the
    // middle of the call.
    std::lock_guard lock(g_connectedMutex);
    return g_connectedSocket && g_connectedSocket->IsConnected();
}

namespace {
engine::Ref<ClientNet> s_instance;
}

ClientNet::ClientNet() {
    // A second ClientNet returns from here without a socket, which is one reason the methods below
    // test socket_ before using it.
    if (s_instance) {
        GameLogger::LogError("clientNet ctor error.");
        return;
    }
    isInstance_ = true;
    s_instance = engine::Ref<ClientNet>(this);
    socket_ = std::make_unique<NetSocket>(true);
}

ClientNet::~ClientNet() {
    Release();
}

void ClientNet::Initialize() {
    auto* go = engine::SceneObject::Create(kObjectName);
    auto* net = go->AddComponent<ClientNet>();
    // Only the component that claimed the instance has a socket; InitSocket would dereference null
    // on a rejected one.
    if (net && net->isInstance_) net->InitSocket();
}

ClientNet* ClientNet::instance() {
    return s_instance.Get();
}

void ClientNet::InitSocket() {
    dispatcher_ = std::make_unique<NetMsgDispatcher>();
    socket_->Initialize(
        GameSchemas::ServerToClient(), GameSchemas::ClientToServer(), GameSchemas::kPackageType,
        [this](const SpRpcResult& r) { OnRecvData(r); }, true);
    // The scripts' bridge is asked about every message from the start,
    // whichever of the two is made first.
    if (SpRpc* rpc = socket_->Rpc()) rpc->SetScriptHooks(NetworkManager::ScriptHooks());
    socket_->SetRenumberHook([this](int32_t oldSession, int32_t newSession) {
        auto it = oneShot_.find(oldSession);
        if (it == oneShot_.end()) return;
        // The entry is moved out before the erase, which would destroy it. If session 5 becomes 9,
        // the response to 9 then finds the handler stored for 5.
        auto entry = std::move(it->second);
        oneShot_.erase(it);
        oneShot_[newSession] = std::move(entry);
    });
    // A response the scripts took alone ends its request as well.
    socket_->SetResponseTakenHook([this](int32_t session) { oneShot_.erase(session); });
    // Other threads (the per-second tick) ask whether the connection is up;
    // the socket is forgotten under the same lock before it goes away.
    {
        std::lock_guard lock(g_connectedMutex);
        g_connectedSocket = socket_.get();
    }
    EventDispatcher::instance().Regist(
        kResendEvent,
        MyEventHandler::Lambda(this, "resend", [this](const engine::ValueList&) { Resend(true); }));
}

void ClientNet::OnRecvData(const SpRpcResult& result) {
    if (dispatcher_) dispatcher_->onRecvData(result);
    if (result.Op != SpRpcOp::Response) return;
    auto it = oneShot_.find(result.Session);
    if (it == oneShot_.end()) return;
    auto [name, handler] = std::move(it->second);
    // Erased before the call, so the handler runs at most once and may itself send requests that
    // change oneShot_.
    oneShot_.erase(it);
    try {
        handler(name, result.Data);
    } catch (const std::exception& e) {
        GameLogger::LogError("exception: " + GameLogger::ExceptionText(e));
    }
}

void ClientNet::Send(const std::string& protoName, SpObjectPtr value) {
    if (socket_) socket_->Send(protoName, value);
}

void ClientNet::SendWithHandler(const std::string& protoName, SpObjectPtr value, ResponseHandler handler) {
    if (!socket_) return;
    bool kept = false;
    int32_t session = socket_->Send(protoName, value, &kept);
    // A dropped request is never answered: its handler is not kept.
    if (handler && kept) oneShot_[session] = {protoName, std::move(handler)};
}

void ClientNet::SendEncoded(const std::string& protoName, const uint8_t* bytes, int length, int32_t session,
                            int32_t tag) {
    if (socket_) socket_->SendEncoded(protoName, bytes, length, session, tag);
}

bool ClientNet::Connect(const std::string& host, int port, bool holdForLogin) {
    return socket_ ? socket_->Connect(host, port, holdForLogin) : false;
}

bool ClientNet::Login(const std::string&, const std::string&, const std::string&, int) {
    GameLogger::LogWarning("ClientNet.Login does nothing: the login request is sent by the scripts");
    return false;
}

void ClientNet::Resend(bool renumber) {
    if (!socket_) return;
    try {
        socket_->Resend(renumber);
    } catch (const std::exception& e) {
        GameLogger::LogError("resend error: " + GameLogger::ExceptionText(e));
    }
}

int ClientNet::GetNextSession() {
    return NetSocket::GetNextSession();
}

void ClientNet::AddStateListener(INetStateListener* listener) {
    if (socket_) socket_->AddStateListener(listener);
}

void ClientNet::RemoveStateListener(INetStateListener* listener) {
    if (socket_) socket_->RemoveStateListener(listener);
}

void ClientNet::Disconnect() {
    if (socket_) socket_->Disconnect();
}

void ClientNet::Close() {
    if (socket_) socket_->Close();
}

bool ClientNet::IsConnected() const {
    return socket_ && socket_->IsConnected();
}
bool ClientNet::IsEncrypt() const {
    return socket_ && socket_->IsEncrypt();
}

void ClientNet::SetEncrypt(bool on) {
    if (socket_) socket_->SetEncrypt(on);
}

bool ClientNet::HasPending() const {
    return socket_ && socket_->PendingCount() > 0;
}

void ClientNet::ClearQueues() {
    if (socket_) socket_->ClearQueues();
}

void ClientNet::Update() {
    if (!socket_) return;
    socket_->Update();
    // Runs after the socket's own update, so it judges by the connection state and pending list
    // which that update leaves.
    DropUnanswerable();
}

void ClientNet::DropUnanswerable() {
    // Without a connection only the kept requests can still be answered,
    // after a resend; the handlers of the others go.
    if (oneShot_.empty() || socket_->IsConnected()) return;
    std::vector<PendingRequest> pending = socket_->Pending();
    // With handlers for sessions 4, 5 and 6 and only 5 pending, 4 and 6 are removed without being
    // called, so their senders get no notice.
    std::erase_if(oneShot_, [&](const auto& entry) {
        return std::none_of(pending.begin(), pending.end(),
                            [&](const PendingRequest& p) { return p.session == entry.first; });
    });
}

void ClientNet::Release() {
    // OnDestroy and the destructor both come here; the flag lets only the first do the work, and
    // keeps a rejected second ClientNet from clearing the state of the real one.
    if (!isInstance_) return;
    isInstance_ = false;
    {
        // The pointer goes first: once this block ends, no other thread can reach the socket
        // through InstanceConnected while it closes.
        std::lock_guard lock(g_connectedMutex);
        g_connectedSocket = nullptr;
    }
    // The key has to match the owner and the "resend" name registered in InitSocket, or the event
    // would keep a lambda whose `this` is gone.
    EventDispatcher::instance().UnRegist(kResendEvent, HandlerKey{this, "lambda:resend"});
    if (socket_) socket_->Close();
    if (s_instance.Get() == this) s_instance.Reset();
}

void ClientNet::OnDestroy() {
    Release();
}

}  // namespace client
