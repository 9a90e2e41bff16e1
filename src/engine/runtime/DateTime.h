#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A calendar date and wall-clock time without a zone (proleptic Gregorian,
// millisecond resolution). Arithmetic is plain calendar arithmetic: which zone
// the fields belong to is the caller's knowledge (see TimeZone for converting
// instants).
struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    // The calendar fields of `ms` milliseconds after 1970-01-01 00:00:00.000
    // (negative before it), read without any zone.
    static DateTime FromEpochMilliseconds(std::int64_t ms);
    // Milliseconds from 1970-01-01 00:00:00.000 to these fields, read without
    // any zone. Fields out of range carry over (month 13 is January next year).
    std::int64_t ToEpochMilliseconds() const;

    DateTime AddMilliseconds(std::int64_t ms) const;
    // Rounded to the nearest millisecond.
    DateTime AddSeconds(double seconds) const;
    // 0 = Sunday .. 6 = Saturday.
    int DayOfWeek() const;

    // The local date and time now (the process's zone, TZ included).
    static DateTime Now();
    static DateTime UtcNow();

    // A .NET-style custom pattern: yyyy/yy/y, MM/M (MMM, MMMM: English month
    // names), dd/d (ddd, dddd: English day names), HH/H, hh/h (12-hour), mm/m,
    // ss/s, f..fffffff (fraction digits), F..FFFFFFF (fraction without
    // trailing zeros), tt/t (AM/PM). Text in '...' or "..." and a character
    // after '\' are copied as they are; '%' before a single letter is dropped;
    // every other character is copied.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

// Milliseconds since 1970-01-01 00:00:00 UTC now, from the system clock.
std::int64_t UnixMillisecondsNow();

// Shorthand for DateTime::ToString.
std::string FormatDateTime(const DateTime& dateTime, std::string_view pattern);

}  // namespace engine
