#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Value.h"
#include "net/socket/INetStateListener.h"
#include "net/socket/NetRecvQueue.h"
#include "net/socket/NetState.h"
#include "net/sproto/SpRpc.h"

namespace client {

class HeartbeatTimer;
class ProtoEncrypt;

// A callback taking one decoded message.
using RecvDataHandler = std::function<void(const SpRpcResult&)>;

// A request kept for sending again after a reconnect.
struct PendingRequest {
    int32_t session = 0;
    std::string protoName;
    SpObjectPtr value;  // a deep copy taken at send time, or null
};

// A queued state change; `param` is the failure text of a receive-side
// Error, nil otherwise.
struct NetStateEvent {
    NetState state;
    engine::Value param;
};

// One TCP connection to a game server: frames of a 2-byte big-endian length
// and a body (DES-enciphered with the cipher on, after a key frame), sproto
// packages with sessions, requests kept for resending, and queued state
// changes. Bytes are received on the socket's own completion thread;
// messages and states reach the rest of the client only from Update, on the
// main thread, states one per frame.
// Hears every request a socket sends, on the sending thread (the main
// thread or the heartbeat timer): the scripts' network bridge, which keeps
// the sessions of the requests the scripts sent.
class ISendObserver {
public:
    virtual ~ISendObserver() = default;
    virtual void OnSendData(std::int32_t session, const std::string& protoName) = 0;
    // A kept request went out again under a new session after a reconnect.
    virtual void OnResendData(std::int32_t oldSession, std::int32_t newSession,
                              const std::string& protoName) = 0;
};

class NetSocket {
public:
    // The one observer of every socket's sends (process-wide, as the bridge
    // is); null for none. The observer clears it before it goes away.
    static void SetSendObserver(ISendObserver* observer);

    static constexpr int kRecvBufferSize = 9216;
    static constexpr int kSendTimeoutMs = 3000;
    static constexpr float kConnectTimeout = 10.0f;
    static constexpr float kResendTimeout = 15.0f;
    static constexpr float kPumpInterval = 0.06f;
    static constexpr int kMaxOutgoingBody = 65535;

    explicit NetSocket(bool withHeartbeat);
    ~NetSocket();
    NetSocket(const NetSocket&) = delete;
    NetSocket& operator=(const NetSocket&) = delete;

    // The server-to-client schema first (it has the package type), then the
    // client-to-server one. Logs the failure and returns false.
    bool Initialize(std::string_view firstSchema, std::string_view secondSchema, std::string_view packageType,
                    RecvDataHandler onRecvdataFunc, bool encrypt);
    void SetEncrypt(bool on);
    void AddStateListener(INetStateListener* listener);
    void RemoveStateListener(INetStateListener* listener);

    // Closes any connection and starts an attempt; returns the connected
    // flag (false at that moment). The outcome arrives as a state.
    bool Connect(const std::string& host, int port, bool holdForLogin);
    // Closes without queuing a state.
    void Close();
    // Closes and queues Disconnect.
    void Disconnect();

    // Returns the request's session. With `kept`: whether an answer may
    // still come, that is the request was written on a connection or kept
    // for resending (false: it was dropped).
    int32_t Send(const std::string& protoName, const SpObjectPtr& value, bool* kept = nullptr);
    void SendEncoded(const std::string& protoName, const uint8_t* bytes, int length, int32_t session,
                     int32_t tag);
    static int32_t GetNextSession();
    void Resend(bool renumber);
    void Update();

    bool IsConnected() const { return connected_; }
    bool IsEncrypt() const;
    int PendingCount() const;
    void ClearQueues();
    int64_t LastRecvTicks() const { return lastRecvTicks_; }
    int64_t LastSendTicks() const { return lastSendTicks_; }
    static int32_t TotalRecvBytes();
    static int32_t TotalSendBytes();

    NetState State() const;
    std::vector<PendingRequest> Pending() const;
    SpRpc* Rpc() { return rpc_.get(); }
    ProtoEncrypt* Encrypt() const { return encrypt_.get(); }
    HeartbeatTimer* Heartbeat() { return heartbeat_.get(); }
    bool HoldForLogin() const { return hold_; }
    // The last session handed out.
    static int32_t CurrentSession();

    // The heartbeat's sends: as Send, but a wait for the socket lock is
    // given up once `cancelled` is set (the heartbeat being stopped).
    void SendFromTimer(const std::string& protoName, const SpObjectPtr& value,
                       const std::atomic<bool>& cancelled);

    // Told of every kept request that Resend(true) gives a new session.
    void SetRenumberHook(std::function<void(int32_t oldSession, int32_t newSession)> hook);
    // Told (main thread) of every response the scripts took alone, which
    // therefore never reaches onRecvdataFunc.
    void SetResponseTakenHook(std::function<void(int32_t session)> hook);

    // Splits the first `held` bytes of a receive buffer of kRecvBufferSize
    // into frame bodies (deciphered with the cipher when one is given),
    // queues them and moves what is left of an incomplete frame to the
    // front. Throws client::Error for a frame that cannot fit the buffer or
    // does not decipher. Returns the number of frames queued.
    static int SplitFrames(uint8_t* buffer, int& held, const ProtoEncrypt* cipher, NetRecvQueue& queue);

    // The receive path after a read from the socket, for bytes that come
    // from elsewhere (fuzzing, tools): takes as many of `bytes` as the
    // receive buffer has room for, as the next bytes received, and splits
    // them into frames for the next Update. `fresh`: as on a new connection,
    // what an earlier call left of an incomplete frame is dropped first.
    // Returns the count taken; throws as SplitFrames does (a real
    // connection would end there).
    size_t TakeReceived(std::span<const uint8_t> bytes, bool fresh = false);

    // Wall-clock time in 100-ns ticks; tests may replace the source.
    static int64_t NowTicks();
    static void SetNowTicksSource(std::function<int64_t()> source);

private:
    struct Connection;
    using Lock = std::unique_lock<std::recursive_mutex>;

    int32_t SendLocked(const std::string& protoName, const SpObjectPtr& value, bool* kept = nullptr);
    std::span<const uint8_t> BuildFrame(const std::string& protoName, const SpObject* value, int32_t session);
    void WriteFrame(const std::string& protoName, int32_t session, std::span<const uint8_t> frame);
    void WriteAll(std::span<const uint8_t> bytes);
    void QueueState(NetState state, engine::Value param = {});
    void DeliverState();
    void UpdateConnect(float dt);
    void FailAttempt();
    void Arm();
    void StartReceive(const std::shared_ptr<Connection>& c);
    void OnReceive(const std::shared_ptr<Connection>& c, std::error_code ec, size_t n);
    void ReceiveFailed(const std::shared_ptr<Connection>& c, const std::string& message);
    void ParseFrames();
    void Received(size_t n);
    void Pump(float dt);
    bool PollWritable(int timeoutMs);

    mutable std::recursive_mutex lock_;
    struct Io;
    std::unique_ptr<Io> io_;
    std::shared_ptr<Connection> connection_;

    std::unique_ptr<uint8_t[]> buffer_;
    int held_ = 0;
    int parseOffset_ = 0;

    std::atomic<bool> connected_{false};
    std::atomic<int> connectResult_{0};  // 0 waiting, 1 completed, 2 failed
    std::string connectError_;
    std::atomic<bool> hold_{false};
    std::atomic<int64_t> lastRecvTicks_{0};
    std::atomic<int64_t> lastSendTicks_{0};

    float pumpTimer_ = 0;
    float connectTimer_ = 0;
    float resendTimer_ = 0;

    std::unique_ptr<SpRpc> rpc_;
    SpStream sendStream_;
    std::vector<INetStateListener*> listeners_;
    std::unique_ptr<HeartbeatTimer> heartbeat_;
    NetRecvQueue recvQueue_;
    std::vector<NetRecvQueue::Frame> batch_;
    NetState state_ = NetState::Disconnect;
    RecvDataHandler onRecvdataFunc_;
    std::vector<PendingRequest> pending_;
    std::vector<NetStateEvent> stateQueue_;
    std::unique_ptr<ProtoEncrypt> encrypt_;
    std::function<void(int32_t, int32_t)> renumberHook_;
    std::function<void(int32_t)> responseTakenHook_;
};

}  // namespace client
