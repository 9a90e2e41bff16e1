#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// The shared pool of worker threads that runs thread-pool timers. It starts on
// first use and stops at process exit (or at an explicit Shutdown), joining
// its threads; callbacks still running then are waited for.
class ThreadPool {
public:
    // Number of worker threads the pool runs (at least 2).
    static int ThreadCount();
    // True when the calling thread is one of the pool's threads.
    static bool IsPoolThread();
    // Stops the pool and joins its threads (a running callback is waited
    // for). Timers that exist then never fire again; a timer created
    // afterwards starts a new pool. Does nothing on a pool thread.
    static void Shutdown();
};

// A timer whose callback runs on a pool thread, never on the caller's thread:
// once after `dueMs`, then, when `periodMs` > 0, every `periodMs` after that.
// Periodic firings are scheduled from the previous due time (no drift); a
// callback that overruns its period makes the missed firings collapse into one.
// A callback of one timer never runs on two threads at once. Exceptions thrown
// by the callback are caught and written to stderr; the timer goes on.
class ThreadTimer {
public:
    using Callback = std::function<void()>;

    // Starts at once. dueMs < 0 is taken as 0.
    ThreadTimer(Callback callback, std::int64_t dueMs, std::int64_t periodMs = 0);
    ~ThreadTimer();  // Stop()
    ThreadTimer(const ThreadTimer&) = delete;
    ThreadTimer& operator=(const ThreadTimer&) = delete;

    static std::unique_ptr<ThreadTimer> Once(std::int64_t delayMs, Callback callback);
    static std::unique_ptr<ThreadTimer> Every(std::int64_t periodMs, Callback callback);

    // After Stop returns the callback is never started again. When the
    // callback is running on another thread, Stop waits for it to return;
    // called from inside the callback itself it does not wait (no deadlock).
    // Safe to call more than once and from any thread.
    void Stop();
    // False once stopped, or once a one-shot timer has fired.
    bool IsActive() const;
    // Number of times the callback has been started.
    std::uint64_t FireCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
