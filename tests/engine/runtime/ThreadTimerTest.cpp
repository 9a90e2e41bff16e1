#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/runtime/ThreadTimer.h"

using namespace std::chrono_literals;

namespace {

// Waits (bounded) until the predicate holds; the timers run on their own
// threads, so here the test does have to wait for wall-clock time.
template <class P>
bool WaitFor(P pred, std::chrono::milliseconds limit = 3000ms) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace

TEST(ThreadTimerTest, OnceFiresOnceOnAPoolThreadAfterTheDelay) {
    const auto mainId = std::this_thread::get_id();
    std::atomic<int> count{0};
    std::atomic<bool> offMain{false}, poolThread{false};
    auto start = std::chrono::steady_clock::now();
    std::atomic<long long> elapsedMs{0};
    auto timer = engine::ThreadTimer::Once(30, [&] {
        elapsedMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        offMain = std::this_thread::get_id() != mainId;
        poolThread = engine::ThreadPool::IsPoolThread();
        ++count;
    });
    ASSERT_TRUE(WaitFor([&] { return count.load() == 1; }));
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(poolThread);
    EXPECT_FALSE(engine::ThreadPool::IsPoolThread());
    EXPECT_GE(elapsedMs.load(), 29);
    EXPECT_TRUE(WaitFor([&] { return !timer->IsActive(); }));
    std::this_thread::sleep_for(80ms);
    EXPECT_EQ(count.load(), 1);
}

TEST(ThreadTimerTest, PeriodicFiresAboutEveryPeriodUntilStopped) {
    std::atomic<int> count{0};
    engine::ThreadTimer timer([&] { ++count; }, 20, 20);
    std::this_thread::sleep_for(250ms);
    timer.Stop();
    int atStop = count.load();
    // About 12 expected; generous bounds for a loaded machine.
    EXPECT_GE(atStop, 4);
    EXPECT_LE(atStop, 14);
    EXPECT_FALSE(timer.IsActive());
    std::this_thread::sleep_for(80ms);
    EXPECT_EQ(count.load(), atStop);
    EXPECT_EQ(timer.FireCount(), static_cast<std::uint64_t>(atStop));
}

TEST(ThreadTimerTest, StopWaitsForARunningCallback) {
    std::mutex m;
    std::condition_variable cv;
    bool entered = false;
    std::atomic<bool> finished{false};
    engine::ThreadTimer timer(
        [&] {
            {
                std::lock_guard lock(m);
                entered = true;
            }
            cv.notify_all();
            std::this_thread::sleep_for(60ms);
            finished = true;
        },
        0, 10);
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, 3s, [&] { return entered; }));
    }
    timer.Stop();
    EXPECT_TRUE(finished.load());
}

TEST(ThreadTimerTest, StopFromInsideTheCallbackDoesNotDeadlock) {
    std::atomic<int> count{0};
    std::atomic<engine::ThreadTimer*> self{nullptr};
    auto timer = engine::ThreadTimer::Every(10, [&] {
        if (auto* t = self.load()) {
            ++count;
            t->Stop();
        }
    });
    self = timer.get();
    ASSERT_TRUE(WaitFor([&] { return !timer->IsActive(); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(count.load(), 1);
}

TEST(ThreadTimerTest, ThrowingCallbackKeepsThePeriodicTimerGoing) {
    std::atomic<int> count{0};
    engine::ThreadTimer timer(
        [&] {
            ++count;
            throw std::runtime_error("boom");
        },
        0, 15);
    EXPECT_TRUE(WaitFor([&] { return count.load() >= 3; }));
}

TEST(ThreadTimerTest, ShutdownSilencesOldTimersAndANewTimerRestartsThePool) {
    std::atomic<int> before{0}, after{0};
    engine::ThreadTimer old([&] { ++before; }, 10, 10);
    ASSERT_TRUE(WaitFor([&] { return before.load() >= 1; }));
    engine::ThreadPool::Shutdown();
    int atShutdown = before.load();
    auto fresh = engine::ThreadTimer::Once(5, [&] { ++after; });
    EXPECT_TRUE(WaitFor([&] { return after.load() == 1; }));
    std::this_thread::sleep_for(40ms);
    EXPECT_EQ(before.load(), atShutdown);
    old.Stop();  // still safe on a timer of the stopped pool
}
