#pragma once

#include <cstddef>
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
};

// Items in the order they were added, counted down newest first.
class DelayCallList {
public:
    using Action = DelayCallItem::Action;
    using Tag = DelayCallItem::Tag;

    void Invoke(const Tag& tag, Action action, float time);
    void Invoke(Action action, float time);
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
    unsigned generation_ = 0;  // bumped by removals, so a running pass notices them
};

}  // namespace client
