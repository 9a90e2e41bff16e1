/*
 * Tests the process-wide TimerThread, whose firings arrive on other threads, against real time. A
 * listener passes every firing to a mutex-guarded recorder, and the tests wait on that recorder or
 * poll for a timer's record to vanish. All waits are bounded, so a timer that never fires fails
 * the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "foundation/events/TimerThread.h"

using client::TimerThread;
using namespace std::chrono_literals;

namespace {

// Records the firings reported by the timer table, from the pool threads.
class Firings {
public:
    struct Fire {
        std::uint32_t id;
        std::thread::id thread;
        engine::ValueList params;
        std::chrono::steady_clock::time_point at;
    };

    void Add(std::uint32_t id, const engine::ValueList& params) {
        std::lock_guard lock(m_);
        // Time and thread are taken on the firing thread itself, and the parameters are copied
        // because they are read later from the test's thread.
        fires_.push_back({id, std::this_thread::get_id(), params, std::chrono::steady_clock::now()});
        cv_.notify_all();
    }
    // Waits (bounded) until `n` firings of `id` have arrived.
    bool WaitFor(std::uint32_t id, size_t n, std::chrono::milliseconds limit = 5s) {
        std::unique_lock lock(m_);
        // The predicate runs with the mutex held, so it uses the counting helper that does not
        // lock. Calling Of here would lock the same mutex twice.
        return cv_.wait_for(lock, limit, [&] { return CountLocked(id) >= n; });
    }
    std::vector<Fire> Of(std::uint32_t id) {
        std::lock_guard lock(m_);
        std::vector<Fire> out;
        for (auto& f : fires_)
            if (f.id == id) out.push_back(f);
        return out;
    }

private:
    size_t CountLocked(std::uint32_t id) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (auto& f : fires_) n += f.id == id;
        return n;
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<Fire> fires_;
};

class TimerThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The timer table is shared by all tests, so each one begins by initializing it again.
        ASSERT_TRUE(timers.Initialize());
        timers.SetFireListener([this](std::uint32_t id, const engine::ValueList& p) { firings.Add(id, p); });
    }
    void TearDown() override {
        timers.Initialize();
        // The listener holds the fixture's this pointer, so it must be gone before the fixture is
        // destroyed.
        timers.SetFireListener(nullptr);
    }
    // Waits (bounded) until the id has no record any more.
    bool WaitGone(std::uint32_t id) {
        auto until = std::chrono::steady_clock::now() + 5s;
        while (timers.HasTimer(id)) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(2ms);
        }
        return true;
    }

    TimerThread& timers = TimerThread::instance();
    Firings firings;
};

}  // namespace

TEST_F(TimerThreadTest, LoopTimerZeroFiresEveryPeriodOffTheMainThread) {
    const auto period = 40ms;
    auto start = std::chrono::steady_clock::now();
    timers.SetTimer_Loop(0, period.count(), {engine::Value("p")});
    // A second loop under the same id changes nothing.
    timers.SetTimer_Loop(0, 5, {});
    EXPECT_EQ(timers.UsedSlots(), 1u);

    ASSERT_TRUE(firings.WaitFor(0, 4));
    // With a period of 40 ms the earliest times allowed are 38, 78 and 118 ms and so on. There is
    // no upper bound, since a busy machine may deliver late.
    auto fires = firings.Of(0);
    // Firings are due every period from the start and never come early.
    for (size_t k = 0; k < fires.size(); ++k) EXPECT_GE(fires[k].at - start, (k + 1) * period - 2ms) << k;
    for (auto& f : fires) {
        EXPECT_NE(f.thread, std::this_thread::get_id());
        // One parameter shows that the first loop is the one running, as the second was passed an
        // empty list.
        ASSERT_EQ(f.params.size(), 1u);
        EXPECT_EQ(f.params[0].AsString(), "p");
    }

    timers.KillTimer(0);
    EXPECT_FALSE(timers.HasTimer(0));
    EXPECT_EQ(timers.UsedSlots(), 0u);
    size_t after = firings.Of(0).size();
    std::this_thread::sleep_for(3 * period);  // a killed timer must stay silent
    EXPECT_EQ(firings.Of(0).size(), after);
}

TEST_F(TimerThreadTest, CountedTimerFiresThatOftenKeepsItsParametersAndFreesItsSlot) {
    timers.SetTimer(7, 10, 3, {engine::Value(42), engine::Value("x")});
    EXPECT_TRUE(timers.HasTimer(7));
    // Waiting for the record to vanish, not for three firings, makes a surplus fourth one visible
    // in the count.
    ASSERT_TRUE(WaitGone(7));
    auto fires = firings.Of(7);
    ASSERT_EQ(fires.size(), 3u);
    for (auto& f : fires) {
        ASSERT_EQ(f.params.size(), 2u);
        EXPECT_EQ(f.params[0].AsInt(), 42);
        EXPECT_EQ(f.params[1].AsString(), "x");
    }
    // Two periods of 10 ms lie between the first and the third firing, and 15 ms leaves room for
    // jitter.
    EXPECT_GE(fires[2].at - fires[0].at, 15ms);
    EXPECT_EQ(timers.UsedSlots(), 0u);

    // A count of 0 never runs.
    timers.SetTimer(8, 5, 0, {});
    ASSERT_TRUE(WaitGone(8));
    EXPECT_TRUE(firings.Of(8).empty());
}

TEST_F(TimerThreadTest, RepeatedSetTimerKeepsOneTimerThatKillStops) {
    // A hundred firings at 30 ms take 3 s, so the timer cannot run out by itself before it is
    // killed.
    timers.SetTimer(3, 30, 100, {});
    timers.SetTimer(3, 30, 100, {});
    EXPECT_EQ(timers.UsedSlots(), 1u);
    ASSERT_TRUE(firings.WaitFor(3, 2));
    timers.KillTimer(3);
    EXPECT_EQ(timers.UsedSlots(), 0u);
    size_t after = firings.Of(3).size();
    // Covers more than three periods, so a timer still alive would show.
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(firings.Of(3).size(), after);
}
