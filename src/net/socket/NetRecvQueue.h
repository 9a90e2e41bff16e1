#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "net/sproto/SpStream.h"

namespace client {

// Frames handed from the socket completion thread to the main thread.
class NetRecvQueue {
public:
    using Frame = std::unique_ptr<SpStream>;

    void Add(Frame frame) {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back(std::move(frame));
    }
    // Appends every queued frame to the list, in order, and empties the queue.
    void MoveTo(std::vector<Frame>& list) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& f : frames_) list.push_back(std::move(f));
        frames_.clear();
    }
    void Clear() {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.clear();
    }
    size_t Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return frames_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Frame> frames_;
};

}  // namespace client
