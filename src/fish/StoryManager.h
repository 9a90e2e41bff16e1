#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace client {

// One story wave of "arcade_fishArray.bytes".
struct StoryData {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::string name;
};

// The entry point to story waves.
class StoryManager {
public:
    static constexpr const char* kStoryTable = "arcade_fishArray.bytes";

    static StoryManager& instance();

    // Clears and refills the story table, one entry per `array` element keyed by its id.
    void InitStoryConfig();
    const StoryData* GetStoryConfig(std::int32_t id) const;
    size_t storyCount() const { return stories_.size(); }

private:
    std::map<std::int32_t, StoryData> stories_;
};

}  // namespace client
