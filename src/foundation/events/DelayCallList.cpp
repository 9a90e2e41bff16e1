#include "foundation/events/DelayCallList.h"

#include <algorithm>
#include <exception>

#include "foundation/log/GameLogger.h"

namespace client {

void DelayCallList::Invoke(const Tag& tag, Action action, float time) {
    if (!action) return;
    items_.push_back(DelayCallItem{tag, time, std::move(action), nextSerial_++});
}

void DelayCallList::Invoke(Action action, float time) {
    Invoke(std::nullopt, std::move(action), time);
}

void DelayCallList::RemoveAll(const Tag& tag) {
    std::erase_if(items_, [&](const DelayCallItem& i) { return i.tag == tag; });
}

void DelayCallList::Clear() {
    items_.clear();
}

void DelayCallList::Update(float step) {
    lastStep_ = step;
    if (items_.empty()) return;
    // The items present now, newest first. Items added by a running action
    // wait for the next update; items removed by one (Cancel, Clear) are
    // skipped. The vector stays ordered by serial, so lookups are binary.
    std::vector<std::uint64_t> pass;
    pass.reserve(items_.size());
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) pass.push_back(it->serial);

    for (std::uint64_t serial : pass) {
        auto it = std::lower_bound(items_.begin(), items_.end(), serial,
                                   [](const DelayCallItem& i, std::uint64_t s) { return i.serial < s; });
        if (it == items_.end() || it->serial != serial) continue;
        it->time -= step;
        if (it->time > 0) continue;
        // Off the list before it runs: an action that throws must not stay
        // due and block the items after it, frame after frame.
        Action action = std::move(it->action);
        items_.erase(it);
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            GameLogger::LogError("DelayCallList.Update: delayed action failed: " +
                                 GameLogger::ExceptionText(e));
        } catch (...) {
            GameLogger::LogError("DelayCallList.Update: delayed action failed with an unknown error");
        }
    }
}

}  // namespace client
