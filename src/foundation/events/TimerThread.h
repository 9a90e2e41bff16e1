#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/runtime/ThreadTimer.h"

namespace client {

// A table of thread-pool timers keyed by a number. Timer 0 drives the
// per-second tick, which runs the subscribers that joined it (the seated
// players' avatar count-down, a layer above); its firings run on pool
// threads, never on the main thread.
class TimerThread {
public:
    static constexpr std::uint32_t kSlotCount = 9999;
    using FireListener = std::function<void(std::uint32_t id, const engine::ValueList& params)>;

    struct TimerRecord {
        std::int64_t periodMs = 0;
        std::uint32_t count = 0;
        bool loop = false;
        std::uint32_t slot = 0;
        engine::ValueList params;
    };

    static TimerThread& instance();

    // A fresh slot table and record map (stopping any running timer). Returns true.
    bool Initialize();
    // A repeating timer, first after periodMs, then every periodMs. Nothing when
    // the id already has a record or no slot is free.
    void SetTimer_Loop(std::uint32_t id, std::int64_t periodMs, engine::ValueList params);
    // A timer that fires `count` times, delayMs apart, each time with the
    // parameters. Nothing when the id already has a record (its timer goes on)
    // or no slot is free.
    void SetTimer(std::uint32_t id, std::int64_t delayMs, std::uint32_t count, engine::ValueList params);
    // Stops the timer and forgets it.
    void KillTimer(std::uint32_t id);

    bool HasTimer(std::uint32_t id) const;
    std::size_t UsedSlots() const;
    // Called after each firing's work, on the firing thread (diagnostics, tests).
    void SetFireListener(FireListener listener);

    // Joins the per-second tick of timer 0: the work runs on the firing
    // thread, after the subscribers that joined before it. The id leaves
    // with LeavePerSecondTick (a firing under way finishes first).
    int JoinPerSecondTick(std::function<void()> work);
    void LeavePerSecondTick(int id);

private:
    TimerThread() = default;
    void OnFire(std::uint32_t id, std::uint32_t slot, std::uint64_t serial);
    // The first empty slot, or -1 when all are taken (lock held).
    int FreeSlot() const;
    // Creates the pool timer of a record in its slot (lock held).
    void StartTimer(std::uint32_t id, std::uint32_t slot, std::int64_t dueMs, std::int64_t periodMs);
    void RunWork(std::uint32_t id);

    // Guards the table: timers fire on pool threads. Pool timers are never
    // stopped while it is held, since stopping waits for a running firing.
    mutable std::mutex mutex_;
    std::array<std::unique_ptr<engine::ThreadTimer>, kSlotCount> slots_;
    std::array<std::uint64_t, kSlotCount> slotSerials_{};
    std::map<std::uint32_t, TimerRecord> records_;
    std::uint64_t nextSerial_ = 1;
    FireListener listener_;
    // Its own lock, so the tick's work never runs under the table's.
    std::mutex tickMutex_;
    std::vector<std::pair<int, std::function<void()>>> perSecond_;
    int nextTickId_ = 1;
};

}  // namespace client
