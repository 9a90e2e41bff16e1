/*
 * Keeps one shared tally of fish per colour type. Counting and logging need the enabled flag,
 * while Reset works without it.
 */
#include "fish/world/MonsterColorTypeStatistics.h"

#include <string>

#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"

namespace client {

MonsterColorTypeStatistics& MonsterColorTypeStatistics::instance() {
    static MonsterColorTypeStatistics s;
    return s;
}

void MonsterColorTypeStatistics::Statistics(std::int32_t colorType) {
    if (enabled_) ++counts_[colorType];
}

void MonsterColorTypeStatistics::Reset() {
    counts_.clear();
    startTime_ = engine::Time::realtimeSinceStartupAsDouble();
}

void MonsterColorTypeStatistics::Log() const {
    if (!enabled_) return;
    // The cast drops the fraction: 12.9 seconds logs as 12s. Without an earlier Reset the count
    // runs from start-up.
    const auto seconds = static_cast<long long>(engine::Time::realtimeSinceStartupAsDouble() - startTime_);
    std::string text = "MonsterColorTypeStatistics: " + std::to_string(seconds) + "s ===========";
    for (const auto& [type, count] : counts_)
        text += "\ncolorType: " + std::to_string(type) + ", cnt: " + std::to_string(count);
    GameLogger::Log(text);
}

std::int32_t MonsterColorTypeStatistics::Count(std::int32_t colorType) const {
    // A lookup by find adds no zero entry, so asking does not put an extra line into the log.
    auto it = counts_.find(colorType);
    return it == counts_.end() ? 0 : it->second;
}

}  // namespace client
