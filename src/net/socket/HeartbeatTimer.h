#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace engine {
class ThreadTimer;
}

namespace client {

class NetSocket;

// Keeps a game connection alive from a pool timer: a tick every 5000 ms
// sends "heartbeat" every third tick (about every 15 s) and drops the
// connection when nothing has been received for 40 s.
class HeartbeatTimer {
public:
    static constexpr int kPeriodMs = 5000;
    static constexpr int kSecondsPerTick = 5;
    static constexpr int kSendAfterSeconds = 14;
    static constexpr int kReceiveTimeoutSeconds = 40;

    explicit HeartbeatTimer(NetSocket& socket);
    ~HeartbeatTimer();

    // Zeroes the count and starts the timer (first tick after 1 ms).
    void Start();
    // From any thread. Never waits for a tick that is blocked on the
    // socket: a stopped tick gives up its wait for the socket lock.
    void Stop();
    bool IsRunning() const;

    // One tick, on the caller's thread (the timer calls it; tests step it).
    void Tick();
    int Seconds() const { return seconds_; }

    // Tests drive the ticks themselves: Start then arms no pool timer.
    static void SetManualTicks(bool manual);

private:
    void RunTick(const std::shared_ptr<std::atomic<bool>>& cancelled, bool fromTimer);
    bool StopSelf(const std::shared_ptr<std::atomic<bool>>& cancelled);

    NetSocket& socket_;
    std::atomic<int> seconds_{0};
    mutable std::mutex lock_;
    std::unique_ptr<engine::ThreadTimer> timer_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
};

}  // namespace client
