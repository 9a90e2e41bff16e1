#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace client {

struct DelayCallItem {
    using Action = std::function<void()>;
    using Tag = std::optional<std::string>;

    Tag tag;
    float time = 0;  // seconds still to wait
    Action action;
    std::uint64_t serial = 0;  // order of addition, for a count-down that survives removals
};

// Items in the order they were added, counted down newest first.
class DelayCallList {
public:
    using Action = DelayCallItem::Action;
    using Tag = DelayCallItem::Tag;

    // Appends an item; nothing when the action is missing.
    void Invoke(const Tag& tag, Action action, float time);
    void Invoke(Action action, float time);
    // Removes every item whose tag equals the given one (no tag: the untagged items).
    void RemoveAll(const Tag& tag);
    void Clear();
    std::size_t count() const { return items_.size(); }
    float lastStep() const { return lastStep_; }

    // Counts every item down by `step`; due items run, newest first, and are
    // taken off the list before they run. An action that throws is logged and
    // the count-down goes on.
    void Update(float step);

private:
    std::vector<DelayCallItem> items_;
    float lastStep_ = 0;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace client
