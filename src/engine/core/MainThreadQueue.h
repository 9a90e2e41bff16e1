#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Work handed to the main thread from any thread. The Player runs the queue
// once a frame, after the start phase and before Update; work posted while
// the queue runs waits for the next frame. An item that throws is logged.
class MainThreadQueue {
public:
    static void Post(std::function<void()> work);
    // Runs the items posted so far, in order (the Player calls this).
    static void Drain();
    static size_t Pending();
    static void Clear();
};

}  // namespace engine
