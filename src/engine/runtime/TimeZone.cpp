#include "engine/runtime/TimeZone.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::int32_t LocalOffsetAt(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return 0;
    return static_cast<std::int32_t>(tm.tm_gmtoff);
}

}  // namespace

TimeZone::TimeZone(Kind kind, std::string id, std::string displayName, std::string standardName,
                   std::int32_t offset)
    : kind_(kind),
      id_(std::move(id)),
      displayName_(std::move(displayName)),
      standardName_(std::move(standardName)),
      offsetSeconds_(offset) {}

const TimeZone& TimeZone::Local() {
    static const TimeZone zone(Kind::Local, "Local", "Local", "Local", 0);
    return zone;
}

const TimeZone& TimeZone::Utc() {
    static const TimeZone zone(Kind::Utc, "UTC", "(UTC) Coordinated Universal Time",
                               "Coordinated Universal Time", 0);
    return zone;
}

TimeZone TimeZone::CreateCustom(std::string id, double baseOffsetHours, std::string displayName,
                                std::string standardName) {
    double whole = std::floor(baseOffsetHours);
    long minutes = std::lround((baseOffsetHours - whole) * 60.0);
    auto offset = static_cast<std::int32_t>(static_cast<long>(whole) * 3600 + minutes * 60);
    return TimeZone(Kind::Fixed, std::move(id), std::move(displayName), std::move(standardName), offset);
}

std::int32_t TimeZone::BaseUtcOffsetSeconds() const {
    if (kind_ != Kind::Local) return offsetSeconds_;
    tzset();
    return static_cast<std::int32_t>(-::timezone);
}

bool TimeZone::SupportsDaylightSavingTime() const {
    if (kind_ != Kind::Local) return false;
    tzset();
    return ::daylight != 0;
}

std::int32_t TimeZone::UtcOffsetSecondsAt(std::int64_t unixSeconds) const {
    return kind_ == Kind::Local ? LocalOffsetAt(unixSeconds) : offsetSeconds_;
}

DateTime TimeZone::FromUtc(std::int64_t unixMilliseconds) const {
    std::int64_t offset = UtcOffsetSecondsAt(FloorDiv(unixMilliseconds, 1000));
    return DateTime::FromEpochMilliseconds(unixMilliseconds + offset * 1000);
}

std::int64_t TimeZone::ToUtcMilliseconds(const DateTime& local) const {
    if (kind_ != Kind::Local)
        return local.ToEpochMilliseconds() - static_cast<std::int64_t>(offsetSeconds_) * 1000;
    // Normalise the fields first, then let mktime resolve the zone.
    std::int64_t naive = local.ToEpochMilliseconds();
    DateTime n = DateTime::FromEpochMilliseconds(naive);
    std::tm tm{};
    tm.tm_year = n.year - 1900;
    tm.tm_mon = n.month - 1;
    tm.tm_mday = n.day;
    tm.tm_hour = n.hour;
    tm.tm_min = n.minute;
    tm.tm_sec = n.second;
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) {
        // Out of the C library's range: fall back to the offset at the epoch.
        return naive - static_cast<std::int64_t>(LocalOffsetAt(0)) * 1000;
    }
    return static_cast<std::int64_t>(t) * 1000 + n.millisecond;
}

}  // namespace engine
