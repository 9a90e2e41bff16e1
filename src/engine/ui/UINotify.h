#pragma once

#include <functional>
#include <vector>

namespace engine {

// Runs a widget's handlers with the widget's class-wide `current` set to it
// for their duration, as handlers read it to learn who called them. Only the
// handlers present when it starts run, since a handler may add handlers; a
// handler that notifies again in turn gets its own `current` back after.
template <class T>
void NotifyAs(T*& current, T* self, const std::vector<std::function<void()>>& handlers) {
    struct Restore {
        T*& current;
        T* before;
        ~Restore() { current = before; }
    } restore{current, current};
    current = self;
    auto copy = handlers;
    for (auto& h : copy)
        if (h) h();
}

}  // namespace engine
