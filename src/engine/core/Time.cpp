/*
 * Gives access to one shared Clock, which every getter reads and the few setters here tune.
 * Running times are held as double and narrowed to float on the way out, with AsDouble variants
 * for callers that need the full precision.
 */
#include "engine/core/Time.h"

#include "engine/core/detail/Clock.h"

namespace engine {

namespace detail {
Clock& TheClock() {
    static Clock c;
    return c;
}
}  // namespace detail

using detail::TheClock;

float Time::deltaTime() {
    return TheClock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return TheClock().unscaledDeltaTime;
}
float Time::smoothDeltaTime() {
    return TheClock().smoothDeltaTime;
}
float Time::maximumDeltaTime() {
    return TheClock().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
    // A rejected value leaves the old one in force, so this setter cannot bring the limit to zero
    // or below.
    if (seconds > 0) TheClock().maximumDeltaTime = seconds;
}
float Time::fixedDeltaTime() {
    return TheClock().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0) TheClock().fixedDeltaTime = seconds;
}
float Time::timeScale() {
    return TheClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    TheClock().timeScale = scale < 0 ? 0 : scale;
}
float Time::time() {
    // Float precision fades as the clock grows: past 262144 s, about three days, neighbouring
    // floats lie 1/32 s apart, more than a frame at 60 per second.
    return static_cast<float>(TheClock().time);
}
double Time::timeAsDouble() {
    return TheClock().time;
}
float Time::unscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return TheClock().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(TheClock().realtime);
}
double Time::realtimeSinceStartupAsDouble() {
    return TheClock().realtime;
}
float Time::fixedTime() {
    return static_cast<float>(TheClock().fixedTime);
}
int Time::frameCount() {
    return static_cast<int>(TheClock().frameCount);
}
bool Time::inFixedTimeStep() {
    return TheClock().inFixedStep;
}
void Time::Reset() {
    // Replaces the whole clock, so a maximum delta, fixed delta or scale set earlier is lost too.
    TheClock() = detail::Clock{};
}

}  // namespace engine
