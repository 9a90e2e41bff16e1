#include <gtest/gtest.h>

#include "support/ScopedTz.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeZone.h"

using engine::DateTime;
using engine::TimeZone;

namespace {

using testsupport::ScopedTz;

// 2024-03-05 07:08:09.045 UTC
constexpr std::int64_t kInstant = 1709622489045;

}  // namespace

TEST(DateTimeTest, CalendarRoundTripsAndCarries) {
    DateTime t = DateTime::FromEpochMilliseconds(kInstant);
    EXPECT_EQ(t, (DateTime{2024, 3, 5, 7, 8, 9, 45}));
    EXPECT_EQ(t.ToEpochMilliseconds(), kInstant);
    EXPECT_EQ(DateTime::FromEpochMilliseconds(-1), (DateTime{1969, 12, 31, 23, 59, 59, 999}));
    EXPECT_EQ((DateTime{2023, 13, 1}).ToEpochMilliseconds(), (DateTime{2024, 1, 1}).ToEpochMilliseconds());
    EXPECT_EQ((DateTime{2024, 2, 28, 23, 0, 0}).AddSeconds(3600 * 25), (DateTime{2024, 3, 1, 0, 0, 0}));
    EXPECT_EQ((DateTime{1970, 1, 1}).DayOfWeek(), 4);
    EXPECT_EQ(t.DayOfWeek(), 2);
}

TEST(DateTimeTest, PatternFormatting) {
    DateTime t{2024, 3, 5, 17, 8, 9, 45};
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"MM-dd HH:mm:ss", "03-05 17:08:09"},
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 17:08:09"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 17:08:09.045"},
        {"yy/M/d h:m:s tt", "24/3/5 5:8:9 PM"},
        {"yyyyMMddHHmmss", "20240305170809"},
        {"ddd, dd MMM yyyy", "Tue, 05 Mar 2024"},
        {"dddd MMMM", "Tuesday March"},
        {"'at' HH\\h", "at 17h"},
        {"HH:mm:ss.FFF", "17:08:09.045"},
        {"ff", "04"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.ToString(c.pattern), c.expected) << c.pattern;
    EXPECT_EQ((DateTime{2024, 1, 1, 0, 0, 0, 0}).ToString("ss.FFF"), "00");
}

TEST(TimeZoneTest, CustomZoneShowsItsOffsetWhateverTheLocalZone) {
    TimeZone server = TimeZone::CreateCustom("Server", 8.0, "Server", "Server");
    EXPECT_EQ(server.Id(), "Server");
    EXPECT_EQ(server.DisplayName(), "Server");
    EXPECT_EQ(server.StandardName(), "Server");
    EXPECT_EQ(server.BaseUtcOffsetSeconds(), 8 * 3600);
    EXPECT_FALSE(server.SupportsDaylightSavingTime());
    for (const char* tz : {"UTC0", "EST5", "IST-5:30", "EST5EDT,M3.2.0,M11.1.0"}) {
        ScopedTz scoped(tz);
        EXPECT_EQ(server.FromUtc(kInstant), (DateTime{2024, 3, 5, 15, 8, 9, 45})) << tz;
        EXPECT_EQ(server.ToUtcMilliseconds(DateTime{2024, 3, 5, 15, 8, 9, 45}), kInstant) << tz;
    }
}

TEST(TimeZoneTest, FractionalOffsetsTakeMinutesFromTheFraction) {
    EXPECT_EQ(TimeZone::CreateCustom("a", 5.5, "a", "a").BaseUtcOffsetSeconds(), 5 * 3600 + 30 * 60);
    EXPECT_EQ(TimeZone::CreateCustom("b", 5.75, "b", "b").BaseUtcOffsetSeconds(), 5 * 3600 + 45 * 60);
    // floor(-3.5) = -4 hours, fraction 0.5 = +30 minutes.
    EXPECT_EQ(TimeZone::CreateCustom("c", -3.5, "c", "c").BaseUtcOffsetSeconds(), -3 * 3600 - 30 * 60);
}

TEST(TimeZoneTest, LocalZoneFollowsTzIncludingDaylightSaving) {
    ScopedTz scoped("EST5EDT,M3.2.0,M11.1.0");
    const TimeZone& local = TimeZone::Local();
    EXPECT_EQ(local.BaseUtcOffsetSeconds(), -5 * 3600);
    EXPECT_TRUE(local.SupportsDaylightSavingTime());
    // Winter: UTC-5; summer (2024-07-01 12:00 UTC): UTC-4.
    EXPECT_EQ(local.FromUtc(kInstant), (DateTime{2024, 3, 5, 2, 8, 9, 45}));
    EXPECT_EQ(local.FromUtc(1719835200000), (DateTime{2024, 7, 1, 8, 0, 0, 0}));
    EXPECT_EQ(local.ToUtcMilliseconds(DateTime{2024, 7, 1, 8, 0, 0, 0}), 1719835200000);
    EXPECT_EQ(local.ToUtcMilliseconds(DateTime{2024, 3, 5, 2, 8, 9, 45}), kInstant);
    // The local epoch: 1970-01-01 00:00 UTC seen in this zone.
    EXPECT_EQ(local.FromUtc(0), (DateTime{1969, 12, 31, 19, 0, 0, 0}));
}

TEST(TimeZoneTest, UtcAndNow) {
    EXPECT_EQ(TimeZone::Utc().FromUtc(kInstant), DateTime::FromEpochMilliseconds(kInstant));
    ScopedTz scoped("UTC-8");  // POSIX sign: eight hours east
    std::int64_t before = engine::UnixMillisecondsNow();
    DateTime local = DateTime::Now();
    DateTime utc = DateTime::UtcNow();
    std::int64_t diff = local.ToEpochMilliseconds() - utc.ToEpochMilliseconds();
    EXPECT_NEAR(static_cast<double>(diff), 8.0 * 3600 * 1000, 5000.0);
    EXPECT_NEAR(static_cast<double>(utc.ToEpochMilliseconds() - before), 0.0, 5000.0);
}
