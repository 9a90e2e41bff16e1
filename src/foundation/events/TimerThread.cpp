/*
 * Keeps numbered timers as a record by id plus a pool timer in a slot, and runs their work on pool
 * threads. OnFire checks the table under mutex_, releases it for the work and the listener, then
 * locks again to end or re-arm the timer. Because the table can change in between, a serial per
 * started timer tells a firing whether the slot is still its own. Pool timers are moved out under
 * the lock and destroyed after it, except where a firing drops its own.
 */
#include "foundation/events/TimerThread.h"

#include <vector>

namespace client {

namespace {
using TimerList = std::vector<std::unique_ptr<engine::ThreadTimer>>;
}  // namespace

TimerThread& TimerThread::instance() {
    static TimerThread* t = new TimerThread();  // never destroyed: pool threads may still fire at exit
    return *t;
}

bool TimerThread::Initialize() {
    TimerList stopped;
    {
        std::lock_guard lock(mutex_);
        for (auto& slot : slots_)
            if (slot) stopped.push_back(std::move(slot));
        // Serial 0 marks a slot without a timer, as nextSerial_ starts at 1. nextSerial_ is not
        // reset here, so a late firing from before cannot match a new timer.
        slotSerials_.fill(0);
        records_.clear();
    }
    stopped.clear();  // stops them, outside the lock
    return true;
}

int TimerThread::FreeSlot() const {
    for (std::uint32_t i = 0; i < kSlotCount; ++i)
        if (!slots_[i]) return static_cast<int>(i);
    return -1;
}

void TimerThread::StartTimer(std::uint32_t id, std::uint32_t slot, std::int64_t dueMs,
                             std::int64_t periodMs) {
    // The caller holds mutex_, so a timer that fires at once waits in OnFire until the record,
    // serial and slot are all in place.
    std::uint64_t serial = nextSerial_++;
    slotSerials_[slot] = serial;
    slots_[slot] = std::make_unique<engine::ThreadTimer>(
        [this, id, slot, serial] { OnFire(id, slot, serial); }, dueMs, periodMs);
}

void TimerThread::SetTimer_Loop(std::uint32_t id, std::int64_t periodMs, engine::ValueList params) {
    std::lock_guard lock(mutex_);
    int slot = FreeSlot();
    if (slot < 0) return;
    if (records_.count(id)) return;
    // A looping record's count is never lowered: OnFire returns on rec.loop before the countdown.
    records_[id] = TimerRecord{periodMs, 999, true, static_cast<std::uint32_t>(slot), std::move(params)};
    StartTimer(id, static_cast<std::uint32_t>(slot), periodMs, periodMs);
}

void TimerThread::SetTimer(std::uint32_t id, std::int64_t delayMs, std::uint32_t count,
                           engine::ValueList params) {
    std::lock_guard lock(mutex_);
    int slot = FreeSlot();
    if (slot < 0) return;
    // An id that is already running keeps its timer: a second pool timer
    // under the same id would have no record of its own and could never be
    // killed.
    if (records_.count(id)) return;
    records_[id] = TimerRecord{delayMs, count, false, static_cast<std::uint32_t>(slot), std::move(params)};
    // Period 0: repeats come from OnFire, which starts a new timer for the next shot once the work
    // is done, so the work's duration adds to the gap between shots.
    StartTimer(id, static_cast<std::uint32_t>(slot), delayMs, 0);
}

void TimerThread::KillTimer(std::uint32_t id) {
    std::unique_ptr<engine::ThreadTimer> timer;
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(id);
        if (it == records_.end()) return;
        std::uint32_t slot = it->second.slot;
        // Taken out under the lock but stopped after it: a running firing needs mutex_ to finish,
        // so waiting for it here would deadlock.
        timer = std::move(slots_[slot]);
        slotSerials_[slot] = 0;
        records_.erase(it);
    }
    timer.reset();  // stops it (waiting for a running firing), outside the lock
}

void TimerThread::OnFire(std::uint32_t id, std::uint32_t slot, std::uint64_t serial) {
    engine::ValueList params;
    FireListener listener;
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(id);
        // A firing of a timer that was killed or replaced meanwhile.
        if (it == records_.end() || it->second.slot != slot || slotSerials_[slot] != serial) return;
        TimerRecord& rec = it->second;
        // A timer set with count 0 ends at its first firing, without work or listener call.
        if (rec.count == 0 && !rec.loop) {
            std::unique_ptr<engine::ThreadTimer> self = std::move(slots_[slot]);
            slotSerials_[slot] = 0;
            records_.erase(it);
            // Dropping a timer inside its own firing does not wait for it.
            self.reset();
            return;
        }
        // Copies, because the record may be killed and the listener replaced while they are in use
        // without the lock.
        params = rec.params;
        listener = listener_;
    }

    RunWork(id);
    if (listener) listener(id, params);

    std::unique_ptr<engine::ThreadTimer> self;
    {
        std::lock_guard lock(mutex_);
        auto it = records_.find(id);
        // The work may have killed this timer or set the id again. If serial 5 was replaced by
        // serial 6 in the same slot, the firing with 5 must leave the new record alone.
        if (it == records_.end() || it->second.slot != slot || slotSerials_[slot] != serial) return;
        TimerRecord& rec = it->second;
        if (rec.loop) return;
        TimerRecord next = std::move(rec);
        self = std::move(slots_[slot]);
        slotSerials_[slot] = 0;
        records_.erase(it);
        // Count 3 goes to 2, then 1, and the third firing ends here with the record gone. The slot
        // emptied above counts as free, so the search finds one, though perhaps a lower one.
        if (next.count >= 2) {
            int freeSlot = FreeSlot();
            if (freeSlot >= 0) {
                // The next shot keeps the parameters the timer was set with.
                next.count -= 1;
                next.slot = static_cast<std::uint32_t>(freeSlot);
                std::int64_t delay = next.periodMs;
                records_[id] = std::move(next);
                StartTimer(id, static_cast<std::uint32_t>(freeSlot), delay, 0);
            }
        }
    }
    self.reset();  // this firing's own timer: no wait
}

void TimerThread::RunWork(std::uint32_t id) {
    if (id != 0) return;
    // Held while the subscribers run, so they must not call JoinPerSecondTick or
    // LeavePerSecondTick themselves: the mutex is not recursive.
    std::lock_guard lock(tickMutex_);
    for (auto& [tickId, work] : perSecond_) work();
}

int TimerThread::JoinPerSecondTick(std::function<void()> work) {
    std::lock_guard lock(tickMutex_);
    int id = nextTickId_++;
    perSecond_.emplace_back(id, std::move(work));
    return id;
}

void TimerThread::LeavePerSecondTick(int id) {
    std::lock_guard lock(tickMutex_);
    std::erase_if(perSecond_, [id](const auto& entry) { return entry.first == id; });
}

bool TimerThread::HasTimer(std::uint32_t id) const {
    std::lock_guard lock(mutex_);
    return records_.count(id) > 0;
}

std::size_t TimerThread::UsedSlots() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (auto& s : slots_)
        if (s) ++n;
    return n;
}

void TimerThread::SetFireListener(FireListener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

}  // namespace client
