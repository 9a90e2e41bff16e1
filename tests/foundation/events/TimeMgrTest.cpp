/*
 * Steps TimeMgr by hand with fixed time slices and counts its tick and finish callbacks, including
 * removal from inside an update and of an unknown id.
 */
#include "foundation/events/TimeMgr.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using client::TimeMgr;

TEST(TimeMgr, ZeroDurationFinishesFirstUpdateAndIsRemovedNext) {
    TimeMgr m;
    int ticks = 0, finishes = 0;
    // The finished timer stays listed until the next update, which removes it without calling it
    // again.
    auto id = m.AddTimer(0, [&] { ++finishes; }, [&] { ++ticks; });
    m.Update(0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(m.Has(id));
    m.Update(0.1f);
    EXPECT_FALSE(m.Has(id));
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(finishes, 1);
}

TEST(TimeMgr, CountsDownAndRunsWithoutFinishUntilRemoved) {
    TimeMgr m;
    int finishes = 0, ticks = 0;
    auto a = m.AddTimer(0.25f, [&] { ++finishes; });
    auto b = m.AddTimer(1.0f, nullptr, [&] { ++ticks; });
    EXPECT_GT(b, a);
    // Timer a ends in the third update, as 0.3 s passes 0.25 s. Timer b has no finish callback and
    // ticks in all ten.
    for (int i = 0; i < 10; ++i) m.Update(0.1f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(ticks, 10);
    EXPECT_TRUE(m.Has(b));
    m.RemoveTimer(b);
    EXPECT_FALSE(m.Has(b));
}

TEST(TimeMgr, RemoveDuringWalkSkipsRemovedEntry) {
    TimeMgr m;
    int second = 0;
    // Captured by reference, because the id is known only after the second AddTimer returns.
    std::int64_t b = 0;
    m.AddTimer(5, nullptr, [&] { m.RemoveTimer(b); });
    b = m.AddTimer(5, nullptr, [&] { ++second; });
    m.Update(0.1f);
    EXPECT_EQ(second, 0);
}

TEST(TimeMgr, UnknownIdIsLogged) {
    TimeMgr m;
    testsupport::LogCapture cap;
    m.RemoveTimer(987654);
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_EQ(cap.Entries()[0].text, "TimeMgr RemoveTimer timerID Not Exist 987654");
}
