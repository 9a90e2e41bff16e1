#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/DateTime.h"

namespace engine {

// A time zone: the process's local zone (as set by TZ and the system), UTC, or
// a custom zone with a fixed offset and no daylight saving.
class TimeZone {
public:
    // The process's local zone. It reads the C library's zone, so a test that
    // changes TZ calls tzset() afterwards.
    static const TimeZone& Local();
    static const TimeZone& Utc();
    // A fixed-offset zone. The offset is given in hours: whole hours are the
    // floor of the number, minutes the remaining fraction x 60 (rounded), so
    // 8 gives +08:00, 5.5 gives +05:30 and -3.5 gives -04:00 + 30 min = -03:30.
    static TimeZone CreateCustom(std::string id, double baseOffsetHours, std::string displayName,
                                 std::string standardName);

    const std::string& Id() const { return id_; }
    const std::string& DisplayName() const { return displayName_; }
    const std::string& StandardName() const { return standardName_; }
    // The zone's standard offset from UTC, in seconds east of UTC.
    std::int32_t BaseUtcOffsetSeconds() const;
    bool SupportsDaylightSavingTime() const;
    bool IsLocal() const { return kind_ == Kind::Local; }

    // Offset from UTC, in seconds, that applies at the instant
    // `unixSeconds` (seconds since 1970-01-01 00:00 UTC).
    std::int32_t UtcOffsetSecondsAt(std::int64_t unixSeconds) const;
    // The zone's date and time at the instant `unixMilliseconds`.
    DateTime FromUtc(std::int64_t unixMilliseconds) const;
    // The zone's fields of a UTC date-time.
    DateTime FromUtc(const DateTime& utc) const { return FromUtc(utc.ToEpochMilliseconds()); }
    // The instant (milliseconds since the UTC epoch) of a date-time of this
    // zone. A local time skipped or repeated by a daylight-saving change is
    // resolved as the C library's mktime resolves it.
    std::int64_t ToUtcMilliseconds(const DateTime& local) const;

private:
    enum class Kind { Local, Utc, Fixed };
    TimeZone(Kind kind, std::string id, std::string displayName, std::string standardName,
             std::int32_t offset);

    Kind kind_;
    std::string id_;
    std::string displayName_;
    std::string standardName_;
    std::int32_t offsetSeconds_;  // for Utc and Fixed
};

}  // namespace engine
