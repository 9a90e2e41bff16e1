/*
 * Checks that the server clock adds elapsed real time to the last synced second and that its date
 * view stays at UTC+8. A frame driver with steps of 0.1 s moves the time.
 */
#include <gtest/gtest.h>

#include "support/ScopedTz.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "foundation/events/ServerClock.h"
#include "support/FrameDriver.h"

using client::ServerClock;

namespace {

using testsupport::ScopedTz;

}  // namespace

TEST(ServerClock, CountsWholeSecondsOfRealTimeSinceTheSync) {
    testsupport::FrameDriver frames(0.1f);
    // Time has already run 0.3 s before the sync, so a clock counting from program start would
    // give different values.
    frames.Step(3);
    ServerClock::SetServerTime(1000);
    EXPECT_EQ(ServerClock::GetServerTime(), 1000);
    // Fractions are cut off: 1.5 s after the sync gives 1001, and 2.1 s gives 1002.
    frames.Step(15);
    EXPECT_EQ(ServerClock::GetServerTime(), 1001);
    frames.Step(6);
    EXPECT_EQ(ServerClock::GetServerTime(), 1002);
}

TEST(ServerClock, DateTimeIsAtPlusEightHoursWhateverTheLocalZone) {
    testsupport::FrameDriver frames(0.1f);
    const auto& zone = ServerClock::ServerTimeZone();
    EXPECT_EQ(zone.Id(), "Server");
    EXPECT_EQ(zone.DisplayName(), "Server");
    EXPECT_EQ(zone.StandardName(), "Server");
    EXPECT_EQ(zone.BaseUtcOffsetSeconds(), 8 * 3600);
    EXPECT_FALSE(zone.SupportsDaylightSavingTime());

    for (const char* tz : {"UTC0", "America/New_York", "Asia/Kolkata", "Pacific/Auckland", "EST5EDT"}) {
        SCOPED_TRACE(tz);
        // Lives for one pass of the loop, so every zone is tested on its own.
        ScopedTz scoped(tz);
        // 2024-03-05 07:08:09 UTC, and one in northern summer time.
        ServerClock::SetServerTime(1709622489);
        engine::DateTime d = ServerClock::GetServerDateTime();
        EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss"), "2024-03-05 15:08:09");
        ServerClock::SetServerTime(1721200000);  // 2024-07-17 07:06:40 UTC
        EXPECT_EQ(ServerClock::GetServerDateTime().ToString("yyyy-MM-dd HH:mm:ss"), "2024-07-17 15:06:40");
    }
}
