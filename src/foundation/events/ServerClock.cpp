/*
 * Extrapolates the server's time from the last synchronised value and the local real-time clock,
 * and converts it to the server's zone on request.
 */
#include "foundation/events/ServerClock.h"

#include "engine/core/Time.h"

namespace client {

// Until the first SetServerTime both values are 0, so GetServerTime returns the seconds since
// start-up.
std::int32_t ServerClock::s_serverTime = 0;
double ServerClock::s_localTimeAtSync = 0;

void ServerClock::SetServerTime(std::int32_t serverTime) {
    s_serverTime = serverTime;
    s_localTimeAtSync = engine::Time::realtimeSinceStartupAsDouble();
}

std::int32_t ServerClock::GetServerTime() {
    // Fractions are cut off: synchronised to 1000 at 10.0 s, a call at 12.9 s gives 1002.
    double elapsed = engine::Time::realtimeSinceStartupAsDouble() - s_localTimeAtSync;
    return s_serverTime + static_cast<std::int32_t>(elapsed);
}

engine::DateTime ServerClock::GetServerDateTime() {
    // Widened before multiplying, since present Unix seconds times 1000 do not fit in 32 bits.
    return ServerTimeZone().FromUtc(static_cast<std::int64_t>(GetServerTime()) * 1000);
}

const engine::TimeZone& ServerClock::ServerTimeZone() {
    static const engine::TimeZone zone =
        engine::TimeZone::CreateCustom("Server", kServerZoneHours, "Server", "Server");
    return zone;
}

}  // namespace client
