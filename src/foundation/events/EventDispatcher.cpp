/*
 * Keeps handlers per event name in slot tables and calls them with a list of values. Regist and
 * UnRegist change a table's slots, used flags, freed stack and count together, while dispatching
 * works on a copy from Snapshot, so handlers may change registrations as they run. Call logs an
 * exception instead of letting it stop the handlers that follow.
 */
#include "foundation/events/EventDispatcher.h"

#include "engine/core/Console.h"
#include "engine/core/TracedError.h"
#include "engine/runtime/CompositeFormat.h"

namespace client {

EventDispatcher& EventDispatcher::instance() {
    static EventDispatcher d;
    return d;
}

void EventDispatcher::Regist(const std::string& name, const MyEventHandler& handler) {
    if (!handler) return;
    UnRegist(name, handler.Key());  // a re-registered handler takes back the slot it just freed
    // Looked up only after UnRegist, which erases the table when its last handler goes; a
    // reference taken earlier could dangle.
    Table& t = events_[name];
    size_t slot;
    if (!t.freed.empty()) {
        // The slot freed last is filled first, and slot order is call order. With A, B, C in slots
        // 0 to 2, removing A then B and adding D gives the order D, C.
        slot = t.freed.back();
        t.freed.pop_back();
        t.slots[slot] = {handler.Key(), handler};
        t.used[slot] = true;
    } else {
        slot = t.slots.size();
        t.slots.emplace_back(handler.Key(), handler);
        t.used.push_back(true);
    }
    ++t.count;
}

void EventDispatcher::UnRegist(const std::string& name, const MyEventHandler& handler) {
    if (!handler) return;
    UnRegist(name, handler.Key());
}

void EventDispatcher::UnRegist(const std::string& name, const HandlerKey& key) {
    auto it = events_.find(name);
    if (it == events_.end()) return;
    Table& t = it->second;
    for (size_t i = 0; i < t.slots.size(); ++i) {
        if (t.used[i] && t.slots[i].first == key) {
            t.used[i] = false;
            // Emptied in place, so the other handlers and the indexes in freed keep their
            // positions.
            t.slots[i] = {};
            t.freed.push_back(i);
            --t.count;
            break;
        }
    }
    if (t.count == 0) events_.erase(it);
}

std::vector<MyEventHandler> EventDispatcher::Snapshot(const std::string& name) const {
    std::vector<MyEventHandler> copy;
    auto it = events_.find(name);
    if (it == events_.end()) return copy;
    const Table& t = it->second;
    copy.reserve(t.count);
    for (size_t i = 0; i < t.slots.size(); ++i)
        if (t.used[i]) copy.push_back(t.slots[i].second);
    return copy;
}

void EventDispatcher::Call(const std::string& name, const MyEventHandler& h, const engine::ValueList& args) {
    std::string message, stack;
    try {
        h(args);
        return;
    } catch (const engine::TracedError& e) {
        message = e.what();
        stack = e.StackTrace();
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown error";
    }
    engine::Console::LogError(engine::Format("DispatchEvent Error, Event:{0}, Error:{1}, {2}", name, message, stack));
}

void EventDispatcher::DispatchEvent(const std::string& name, const engine::ValueList& args) {
    // A handler removed by an earlier one in this pass still runs, and one added waits for the
    // next dispatch.
    for (const auto& h : Snapshot(name)) Call(name, h, args);
}

void EventDispatcher::DispatchEventOnce(const std::string& name, const engine::ValueList& args) {
    auto copy = Snapshot(name);
    // Calls just the handler in the lowest used slot, which stays registered afterwards.
    if (!copy.empty()) Call(name, copy.front(), args);
}

void EventDispatcher::ClearEvents(const std::string& name) { events_.erase(name); }

size_t EventDispatcher::HandlerCount(const std::string& name) const {
    auto it = events_.find(name);
    return it == events_.end() ? 0 : it->second.count;
}

}  // namespace client
