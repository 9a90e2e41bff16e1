#include "net/socket/HeartbeatTimer.h"

#include "engine/runtime/ThreadTimer.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/NetSocket.h"

namespace client {
namespace {
std::atomic<bool> s_manual{false};
}

HeartbeatTimer::HeartbeatTimer(NetSocket& socket) : socket_(socket) {}

HeartbeatTimer::~HeartbeatTimer() {
    Stop();
}

void HeartbeatTimer::SetManualTicks(bool manual) {
    s_manual = manual;
}

void HeartbeatTimer::Start() {
    seconds_ = 0;
    Stop();
    if (s_manual) return;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    auto timer = std::make_unique<engine::ThreadTimer>(
        [this, cancelled] {
            if (!*cancelled) RunTick(cancelled, true);
        },
        1, kPeriodMs);
    std::lock_guard<std::mutex> lock(lock_);
    cancelled_ = cancelled;
    timer_ = std::move(timer);
}

void HeartbeatTimer::Stop() {
    std::unique_ptr<engine::ThreadTimer> timer;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (cancelled_) *cancelled_ = true;
        cancelled_.reset();
        timer = std::move(timer_);
    }
    // Waits for a running tick, which sees the cancel flag and leaves its
    // wait for the socket lock (a tick stopping itself does not wait).
    if (timer) timer->Stop();
}

bool HeartbeatTimer::IsRunning() const {
    std::lock_guard<std::mutex> lock(lock_);
    return timer_ != nullptr;
}

void HeartbeatTimer::Tick() {
    RunTick(std::make_shared<std::atomic<bool>>(false), false);
}

bool HeartbeatTimer::StopSelf(const std::shared_ptr<std::atomic<bool>>& cancelled) {
    std::unique_ptr<engine::ThreadTimer> timer;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (cancelled_ != cancelled) return false;
        *cancelled_ = true;
        cancelled_.reset();
        timer = std::move(timer_);
    }
    // Inside its own callback: does not wait.
    if (timer) timer->Stop();
    return true;
}

void HeartbeatTimer::RunTick(const std::shared_ptr<std::atomic<bool>>& cancelled, bool fromTimer) {
    seconds_ += kSecondsPerTick;
    if (seconds_ > kSendAfterSeconds) {
        seconds_ = 0;
        if (socket_.IsConnected()) {
            GameLogger::Log("HeartbeatTimer: heartbeat");
            socket_.SendFromTimer("heartbeat", nullptr, *cancelled);
        }
    }
    int64_t idle = (NetSocket::NowTicks() - socket_.LastRecvTicks()) / 10000000;
    if (idle >= kReceiveTimeoutSeconds && !*cancelled) {
        GameLogger::LogError("Heartbeat tiem out");
        // When another thread stopped the timer first, it is closing the
        // socket and may be waiting for this tick: leave the rest to it.
        if (fromTimer && !StopSelf(cancelled)) return;
        socket_.Disconnect();
    }
}

}  // namespace client
