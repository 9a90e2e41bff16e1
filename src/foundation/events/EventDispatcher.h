#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/events/MyEventHandler.h"

namespace client {

// Named events with synchronous handlers. Handlers are kept per event in slot
// order: a new handler takes the slot most recently freed in that event's
// table, else a new slot at the end; dispatch walks the slots in order over a
// copy, so changes made during a dispatch take effect with the next one.
// Main thread only.
class EventDispatcher {
public:
    EventDispatcher() = default;

    static EventDispatcher& instance();

    void Regist(const std::string& name, const MyEventHandler& handler);
    void UnRegist(const std::string& name, const MyEventHandler& handler);
    void UnRegist(const std::string& name, const HandlerKey& key);
    void DispatchEvent(const std::string& name, const engine::ValueList& args = {});
    void DispatchEventOnce(const std::string& name, const engine::ValueList& args = {});
    void ClearEvents(const std::string& name);

    bool HasEvent(const std::string& name) const { return events_.count(name) > 0; }
    size_t HandlerCount(const std::string& name) const;

private:
    struct Table {
        std::vector<std::pair<HandlerKey, MyEventHandler>> slots;  // an empty key.method marks a free slot
        std::vector<bool> used;
        std::vector<size_t> freed;  // most recently freed last
        size_t count = 0;
    };

    static void Call(const std::string& name, const MyEventHandler& h, const engine::ValueList& args);
    std::vector<MyEventHandler> Snapshot(const std::string& name) const;

    std::map<std::string, Table> events_;
};

}  // namespace client
