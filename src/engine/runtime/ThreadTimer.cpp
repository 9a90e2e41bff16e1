#include "engine/runtime/ThreadTimer.h"

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Console.h"

namespace engine {

namespace {

thread_local bool t_onPoolThread = false;

struct Pool {
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> guard{io.get_executor()};
    std::vector<std::thread> threads;
    std::once_flag stopOnce;

    explicit Pool(int count) {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this] {
                t_onPoolThread = true;
                io.run();
            });
        }
    }

    void Stop() {
        std::call_once(stopOnce, [this] {
            guard.reset();
            io.stop();
            for (auto& t : threads) {
                // The last owner may be a pool thread itself (a timer dropped
                // inside its own callback): that one cannot join itself.
                if (t.get_id() == std::this_thread::get_id())
                    t.detach();
                else if (t.joinable())
                    t.join();
            }
        });
    }

    ~Pool() { Stop(); }
};

int PoolSize() {
    unsigned hw = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(hw / 2, 2u, 4u));
}

std::mutex g_poolMutex;
std::shared_ptr<Pool> g_pool;

std::shared_ptr<Pool> AcquirePool() {
    std::lock_guard lock(g_poolMutex);
    if (!g_pool) g_pool = std::make_shared<Pool>(PoolSize());
    return g_pool;
}

// Defined after the globals above so that it is destroyed before them: the
// pool's threads are joined at exit, after main's own statics are gone.
struct PoolReaper {
    ~PoolReaper() { ThreadPool::Shutdown(); }
} g_reaper;

}  // namespace

int ThreadPool::ThreadCount() {
    return PoolSize();
}

bool ThreadPool::IsPoolThread() {
    return t_onPoolThread;
}

void ThreadPool::Shutdown() {
    if (t_onPoolThread) return;
    std::shared_ptr<Pool> pool;
    {
        std::lock_guard lock(g_poolMutex);
        pool.swap(g_pool);
    }
    if (pool) pool->Stop();
}

struct ThreadTimer::State : std::enable_shared_from_this<ThreadTimer::State> {
    std::shared_ptr<Pool> pool;  // declared first: outlives the timer below
    asio::steady_timer timer;
    Callback callback;
    std::chrono::milliseconds period;
    std::chrono::steady_clock::time_point due;

    std::mutex mutex;
    std::condition_variable idle;
    bool stopped = false;
    bool running = false;
    std::thread::id runner;
    std::atomic<std::uint64_t> fires{0};

    State(std::shared_ptr<Pool> p, Callback cb, std::int64_t periodMs)
        : pool(std::move(p)), timer(pool->io), callback(std::move(cb)), period(periodMs) {}

    // Called with the mutex held.
    void Arm() {
        timer.expires_at(due);
        timer.async_wait([weak = weak_from_this()](const std::error_code& ec) {
            if (auto self = weak.lock()) self->Fire(ec);
        });
    }

    void Fire(const std::error_code& ec) {
        {
            std::lock_guard lock(mutex);
            if (ec || stopped) return;
            running = true;
            runner = std::this_thread::get_id();
        }
        fires.fetch_add(1);
        try {
            callback();
        } catch (const std::exception& e) {
            Console::LogException(std::string("ThreadTimer callback failed: ") + e.what());
        } catch (...) {
            Console::LogException("ThreadTimer callback failed: unknown exception");
        }
        std::lock_guard lock(mutex);
        running = false;
        runner = {};
        if (period.count() > 0 && !stopped) {
            due += period;
            auto now = std::chrono::steady_clock::now();
            if (due < now) due = now;
            Arm();
        } else {
            stopped = true;
        }
        idle.notify_all();
    }
};

ThreadTimer::ThreadTimer(Callback callback, std::int64_t dueMs, std::int64_t periodMs)
    : state_(
          std::make_shared<State>(AcquirePool(), std::move(callback), std::max<std::int64_t>(periodMs, 0))) {
    std::lock_guard lock(state_->mutex);
    state_->due =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<std::int64_t>(dueMs, 0));
    state_->Arm();
}

ThreadTimer::~ThreadTimer() {
    Stop();
}

std::unique_ptr<ThreadTimer> ThreadTimer::Once(std::int64_t delayMs, Callback callback) {
    return std::make_unique<ThreadTimer>(std::move(callback), delayMs, 0);
}

std::unique_ptr<ThreadTimer> ThreadTimer::Every(std::int64_t periodMs, Callback callback) {
    return std::make_unique<ThreadTimer>(std::move(callback), periodMs, periodMs);
}

void ThreadTimer::Stop() {
    if (!state_) return;
    std::unique_lock lock(state_->mutex);
    state_->stopped = true;
    state_->timer.cancel();
    if (state_->runner != std::this_thread::get_id())
        state_->idle.wait(lock, [this] { return !state_->running; });
}

bool ThreadTimer::IsActive() const {
    std::lock_guard lock(state_->mutex);
    return !state_->stopped;
}

std::uint64_t ThreadTimer::FireCount() const {
    return state_->fires.load();
}

}  // namespace engine
