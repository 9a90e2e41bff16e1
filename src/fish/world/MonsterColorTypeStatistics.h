#pragma once

#include <cstdint>
#include <map>

namespace client {

// Counts the fish built per colour type while enabled (the scripts switch
// it on and read the counts from the log).
class MonsterColorTypeStatistics {
public:
    static MonsterColorTypeStatistics& instance();

    void Init(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }
    // One more fish of the colour type, when enabled.
    void Statistics(std::int32_t colorType);
    // No counts; the time since start-up becomes the start time.
    void Reset();
    // When enabled, one log text: the seconds since the start time, then a
    // line per colour type with its count.
    void Log() const;
    std::int32_t Count(std::int32_t colorType) const;

private:
    bool enabled_ = false;
    std::map<std::int32_t, std::int32_t> counts_;
    double startTime_ = 0;
};

}  // namespace client
