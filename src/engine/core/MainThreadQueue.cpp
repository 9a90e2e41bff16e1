/*
 * Collects work from any thread under a mutex and runs it in posting order on the thread that
 * drains it.
 */
#include "engine/core/MainThreadQueue.h"

#include <deque>
#include <mutex>

#include "engine/core/detail/SceneImpl.h"

namespace engine {

namespace {
std::mutex g_mutex;
std::deque<std::function<void()>> g_queue;
}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    // An empty function would throw when called, so it is dropped here.
    if (!work) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(g_mutex);
        // Swapping empties the queue under the lock, so items run unlocked and may post more
        // without deadlock.
        batch.swap(g_queue);
    }
    for (auto& work : batch) detail::Lifecycle::Guarded("at MainThreadQueue item", work);
}

size_t MainThreadQueue::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace engine
