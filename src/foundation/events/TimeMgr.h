#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace client {

// Frame-driven timers, counted down once per frame with the scaled frame time.
// Main thread only.
class TimeMgr {
public:
    using Callback = std::function<void()>;

    static TimeMgr& GetInstance();

    // Adds an entry under the next id and returns that id.
    std::int64_t AddTimer(float duration, Callback finish, Callback tick = nullptr);
    // Removes the entry at once.
    void RemoveTimer(std::int64_t id);
    void Update(float frameTime);

    bool Has(std::int64_t id) const { return entries_.count(id) > 0; }
    size_t Count() const { return entries_.size(); }

private:
    struct TimerEntry {
        std::int64_t id;
        float duration;
        float elapsed = 0;
        Callback tick;
        Callback finish;
    };

    static std::int64_t s_nextId;  // shared by every instance
    std::map<std::int64_t, TimerEntry> entries_;
    std::vector<std::int64_t> order_;
    std::vector<std::int64_t> toRemove_;
};

}  // namespace client
