/*
 * Runs callbacks on frame time: Update walks the entries in the order they were added, calls tick,
 * and calls finish when the elapsed time reaches the duration. A finished entry is only queued in
 * toRemove_ and leaves at the start of the next Update, so Has and Count still include it until
 * then.
 */
#include "foundation/events/TimeMgr.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace client {

std::int64_t TimeMgr::s_nextId = 1;

TimeMgr& TimeMgr::GetInstance() {
    static TimeMgr m;
    return m;
}

std::int64_t TimeMgr::AddTimer(float duration, Callback finish, Callback tick) {
    std::int64_t id = s_nextId++;
    if (entries_.count(id)) {
        engine::Console::LogError("TimeMgr AddTimer timerID Exist " + std::to_string(id));
        return id;
    }
    entries_.emplace(id, TimerEntry{id, duration, 0, std::move(tick), std::move(finish)});
    order_.push_back(id);
    return id;
}

void TimeMgr::RemoveTimer(std::int64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        engine::Console::LogError("TimeMgr RemoveTimer timerID Not Exist " + std::to_string(id));
        return;
    }
    entries_.erase(it);
    order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
}

void TimeMgr::Update(float frameTime) {
    for (auto id : toRemove_) {
        if (entries_.erase(id)) order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    }
    toRemove_.clear();
    // Walk a copy of the ids: a callback may add or remove entries, and a
    // removed entry is skipped, an added one waits for the next update.
    std::vector<std::int64_t> ids = order_;
    for (auto id : ids) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        it->second.elapsed += frameTime;
        if (it->second.tick) {
            // Called through a copy: the callback may remove its own entry, which would destroy
            // the stored function while it runs. The lookup is repeated afterwards for the same
            // reason.
            auto tick = it->second.tick;
            tick();
            it = entries_.find(id);
            if (it == entries_.end()) continue;
        }
        TimerEntry& e = it->second;
        // With duration 1.0 and frames of 0.5, finish runs in the second update. Without a finish
        // callback the entry goes on ticking until RemoveTimer.
        if (e.elapsed >= e.duration && e.finish) {
            auto finish = e.finish;
            finish();
            toRemove_.push_back(id);
        }
    }
}

}  // namespace client
