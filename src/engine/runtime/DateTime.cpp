#include "engine/runtime/DateTime.h"

#include <chrono>
#include <cmath>

#include "engine/runtime/TimeZone.h"

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days from 1970-01-01 to y-m-d (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const std::int64_t era = FloorDiv(y, 400);
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
}

const char* const kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

void AppendNumber(std::string& out, long long n, int minDigits) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, static_cast<size_t>(minDigits) - s.size(), '0');
    if (n < 0) out += '-';
    out += s;
}

}  // namespace

DateTime DateTime::FromEpochMilliseconds(std::int64_t ms) {
    DateTime t;
    std::int64_t days = FloorDiv(ms, kMsPerDay);
    std::int64_t rest = ms - days * kMsPerDay;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3'600'000);
    t.minute = static_cast<int>(rest / 60'000 % 60);
    t.second = static_cast<int>(rest / 1000 % 60);
    t.millisecond = static_cast<int>(rest % 1000);
    return t;
}

std::int64_t DateTime::ToEpochMilliseconds() const {
    std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
    std::int64_t y = year + FloorDiv(m0, 12);
    unsigned m = static_cast<unsigned>(m0 - FloorDiv(m0, 12) * 12 + 1);
    std::int64_t days = DaysFromCivil(y, m, 1) + (day - 1);
    return days * kMsPerDay + static_cast<std::int64_t>(hour) * 3'600'000 +
           static_cast<std::int64_t>(minute) * 60'000 + static_cast<std::int64_t>(second) * 1000 +
           millisecond;
}

DateTime DateTime::AddMilliseconds(std::int64_t ms) const {
    return FromEpochMilliseconds(ToEpochMilliseconds() + ms);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return AddMilliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

int DateTime::DayOfWeek() const {
    std::int64_t days = FloorDiv(ToEpochMilliseconds(), kMsPerDay);
    return static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
}

DateTime DateTime::Now() {
    return TimeZone::Local().FromUtc(UnixMillisecondsNow());
}

DateTime DateTime::UtcNow() {
    return FromEpochMilliseconds(UnixMillisecondsNow());
}

std::int64_t UnixMillisecondsNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string DateTime::ToString(std::string_view p) const {
    std::string out;
    size_t i = 0;
    while (i < p.size()) {
        char c = p[i];
        size_t n = 1;
        while (i + n < p.size() && p[i + n] == c) ++n;
        switch (c) {
            case 'y':
                if (n <= 2)
                    AppendNumber(out, year % 100, static_cast<int>(n));
                else
                    AppendNumber(out, year, static_cast<int>(n));
                break;
            case 'M':
                if (n <= 2)
                    AppendNumber(out, month, static_cast<int>(n));
                else if (month >= 1 && month <= 12) {
                    std::string name = kMonthNames[month - 1];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'd':
                if (n <= 2)
                    AppendNumber(out, day, static_cast<int>(n));
                else {
                    std::string name = kDayNames[DayOfWeek()];
                    out += n == 3 ? name.substr(0, 3) : name;
                }
                break;
            case 'H':
                AppendNumber(out, hour, n >= 2 ? 2 : 1);
                break;
            case 'h':
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, minute, n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, second, n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                std::string digits = std::to_string(millisecond);
                digits.insert(0, 3 - digits.size(), '0');
                digits.resize(std::min<size_t>(n, 7), '0');
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case '\'':
            case '"': {
                size_t close = p.find(c, i + 1);
                if (close == std::string_view::npos) close = p.size();
                out.append(p.substr(i + 1, close - i - 1));
                i = close + 1;
                continue;
            }
            case '\\':
                if (i + 1 < p.size()) out += p[i + 1];
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

std::string FormatDateTime(const DateTime& dateTime, std::string_view pattern) {
    return dateTime.ToString(pattern);
}

}  // namespace engine
