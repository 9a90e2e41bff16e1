#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client {

// One story wave of "arcade_fishArray.bytes".
struct StoryData {
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::string name;
};

// Where the story waves stand, as the game scripts set it.
enum class StoryState : std::int32_t { None = 0, WaitForAppear = 1, Appeared = 2, ToDisappear = 3 };

// The server's tag of the first fish of a kind in a story.
struct StorySpecialTag {
    std::int32_t fishID = 0;
    std::int32_t tagId = 0;
};

// The entry point to story waves.
class StoryManager {
public:
    static constexpr const char* kStoryTable = "arcade_fishArray.bytes";
    // The tag step between consecutive fish of a story.
    static constexpr unsigned kFishTagOffset = 5;
    // Seconds given to the fish that leave the pool when a story clears it.
    static float TimeToCleadFish;

    static StoryManager& instance();

    // Clears and refills the story table, one entry per `array` element keyed by its id.
    void InitStoryConfig();
    const StoryData* GetStoryConfig(std::int32_t id) const;
    size_t storyCount() const { return stories_.size(); }

    StoryState storyState() const { return storyState_; }
    void SetStoryState(StoryState state) { storyState_ = state; }

    // A story wave, and a cluster of fishNum fish of one kind on a path.
    // The waves themselves are not played yet: both calls are logged.
    void CreateStory(std::int32_t id, std::int32_t tag, bool useGameItem,
                     const std::optional<std::vector<StorySpecialTag>>& specialTags);
    void CreateClusterFish(std::int32_t fishID, std::int32_t tag, std::int32_t pathId, std::int32_t fishNum);

private:
    std::map<std::int32_t, StoryData> stories_;
    StoryState storyState_ = StoryState::None;
};

}  // namespace client
