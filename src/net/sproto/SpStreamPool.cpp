/*
 * Keeps returned streams on one mutex-guarded stack, hands out the last one returned first, and
 * makes a new stream when none is left.
 */
#include "net/sproto/SpStreamPool.h"

#include <mutex>
#include <vector>

namespace client {
namespace {

std::mutex& PoolMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::shared_ptr<SpStream>>& Stack() {
    static std::vector<std::shared_ptr<SpStream>> s;
    return s;
}

}  // namespace

std::shared_ptr<SpStream> SpStreamPool::Get() {
    std::lock_guard<std::mutex> lock(PoolMutex());
    auto& stack = Stack();
    if (stack.empty()) return std::make_shared<SpStream>();
    auto s = std::move(stack.back());
    stack.pop_back();
    return s;
}

void SpStreamPool::Collect(std::shared_ptr<SpStream> stream) {
    // The parameter itself counts as one holder, so a caller has to move its pointer in; keeping a
    // copy makes the count 2.
    if (!stream || stream.use_count() != 1) return;
    std::lock_guard<std::mutex> lock(PoolMutex());
    auto& stack = Stack();
    if (static_cast<int>(stack.size()) >= kMaxStreams) return;
    stream->Reset();
    stack.push_back(std::move(stream));
}

int SpStreamPool::Count() {
    std::lock_guard<std::mutex> lock(PoolMutex());
    return static_cast<int>(Stack().size());
}

}  // namespace client
