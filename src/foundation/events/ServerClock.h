#pragma once

#include <cstdint>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeZone.h"

namespace client {

// The server's wall-clock time, kept against the local real time since
// start-up, with the server's fixed time zone (+8 h, no daylight saving).
class ServerClock {
public:
    // Remembers the server time (Unix seconds) with the current real time since start-up.
    static void SetServerTime(std::int32_t serverTime);
    // Server time at synchronisation plus the whole seconds elapsed since.
    static std::int32_t GetServerTime();
    // The server time as a date and time of the server zone.
    static engine::DateTime GetServerDateTime();
    // The custom zone "Server", created on first use.
    static const engine::TimeZone& ServerTimeZone();

    static constexpr double kServerZoneHours = 8.0;

private:
    static std::int32_t s_serverTime;
    static double s_localTimeAtSync;  // real seconds since start-up
};

}  // namespace client
