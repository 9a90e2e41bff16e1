#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "net/socket/INetStateListener.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/socket/NetSocket.h"
#include "net/sproto/SpObject.h"

namespace client {

// The client's single entry to the game connection: a scene component on
// the object "ClientNet" that owns the game server's socket (with the
// heartbeat and the cipher), ticks it once per frame and routes what it
// decodes through NetMsgDispatcher.
class ClientNet : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ClientNet";
    static constexpr const char* kResendEvent = "NET_MSG_RESEND";
    using ResponseHandler = std::function<void(const std::string& protoName, const SpObjectPtr& value)>;

    // A second instance logs "clientNet ctor error." and stays inert.
    ClientNet();
    ~ClientNet() override;

    // Creates the scene object "ClientNet" with the component; it becomes
    // the instance and its socket is initialised with both game schemas.
    static void Initialize();
    // The live instance, or null.
    static ClientNet* instance();

    void Send(const std::string& protoName, SpObjectPtr value = nullptr);
    // Sends and calls the handler with the response to this very request
    // (also when it is resent under a new session); then it is dropped.
    void SendWithHandler(const std::string& protoName, SpObjectPtr value, ResponseHandler handler);
    void SendEncoded(const std::string& protoName, const uint8_t* bytes, int length, int32_t session,
                     int32_t tag);
    bool Connect(const std::string& host, int port, bool holdForLogin);
    // Not supported: the scripts send the login request themselves. Logs a
    // warning and returns false rather than claiming a login.
    bool Login(const std::string& a, const std::string& b, const std::string& c, int d);
    bool login(const std::string& a, const std::string& b, const std::string& c, int d) {
        return Login(a, b, c, d);
    }
    void Resend(bool renumber);
    int GetNextSession();
    void AddStateListener(INetStateListener* listener);
    void RemoveStateListener(INetStateListener* listener);
    void Disconnect();
    void Close();
    bool IsConnected() const;
    // Whether the instance exists and its connection is up; safe from any
    // thread (the per-second tick asks from the timer thread).
    static bool InstanceConnected();
    bool IsEncrypt() const;
    void SetEncrypt(bool on);
    bool HasPending() const;
    void ClearQueues();

    NetSocket* socket() const { return socket_.get(); }
    NetMsgDispatcher* dispatcher() const { return dispatcher_.get(); }
    // Response handlers of SendWithHandler still waiting for their answer.
    size_t WaitingHandlerCount() const { return oneShot_.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitSocket();
    void OnRecvData(const SpRpcResult& result);
    void Release();
    void DropUnanswerable();

    bool isInstance_ = false;
    std::unique_ptr<NetSocket> socket_;
    std::unique_ptr<NetMsgDispatcher> dispatcher_;
    // One-shot response handlers by the session of their request.
    std::map<int32_t, std::pair<std::string, ResponseHandler>> oneShot_;
};

}  // namespace client
