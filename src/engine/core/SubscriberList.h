#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Callbacks that may be added and removed from any thread while another
// thread calls them. The list itself is never changed: each add or remove
// builds a new one and swaps it in with compare-and-swap, so a caller walks
// the snapshot it took, and a callback removed meanwhile may still get that
// one call.
template <class Fn>
class SubscriberList {
public:
    using Entry = std::pair<int, Fn>;
    using List = std::vector<Entry>;

    // Returns the id that removes it.
    int Add(Fn fn) {
        const int id = ++nextId_;
        Update([&](List& list) { list.emplace_back(id, fn); });
        return id;
    }
    void Remove(int id) {
        Update([id](List& list) { std::erase_if(list, [id](const Entry& e) { return e.first == id; }); });
    }
    void Clear() { list_.store(std::make_shared<const List>()); }
    bool Empty() const { return list_.load()->empty(); }
    std::shared_ptr<const List> Snapshot() const { return list_.load(); }

    // Calls each callback of a snapshot in the order they were added.
    template <class... A>
    void Call(A&&... args) const {
        const auto list = Snapshot();
        for (const auto& [id, fn] : *list)
            if (fn) fn(args...);
    }

private:
    template <class Change>
    void Update(Change change) {
        auto old = list_.load();
        for (;;) {
            auto next = std::make_shared<List>(*old);
            change(*next);
            if (list_.compare_exchange_weak(old, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<int> nextId_{0};
};

}  // namespace engine
