#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/story/StoryData.h"
#include "fish/story/StorySpecialTag.h"

namespace client {

class StoryMachine;

// Where the story waves stand, as the game scripts set it.
enum class StoryState : std::int32_t { None = 0, WaitForAppear = 1, Appeared = 2, ToDisappear = 3 };

// The entry point to story waves: the story table read from the story wave
// file, a story machine per spawn request under the root "_StoryRoot", the
// list of running machines, the clusters of fish of one kind, and the story
// state the scripts set. Main thread only.
class StoryManager {
public:
    static constexpr const char* kStoryTable = "arcade_fishArray.bytes";
    // The tag step between consecutive fish of a story.
    static constexpr unsigned kFishTagOffset = 5;
    // Seconds given to the fish that leave the pool when a story clears it.
    static float TimeToCleadFish;

    static StoryManager& instance();

    // Empties the table and reads every "array" of the story wave file into
    // it. A malformed file or a faulty story is logged; the game goes on
    // with what could be read. A repeated id keeps the first story.
    void InitStoryConfig();
    // The same from a parsed document (tools and tests).
    void LoadStories(const pugi::xml_document& doc);
    std::shared_ptr<const StoryData> GetStoryData(std::int32_t id) const;
    const std::map<std::int32_t, std::shared_ptr<const StoryData>>& GetAllStoryData() const {
        return stories_;
    }

    // Starts the story `id`; the regular fish take tag, tag + 5, ...
    // except the first of each special kind. None for an unknown id (logged).
    StoryMachine* CreateStory(std::int32_t id, std::int32_t tag, bool useGameItem,
                              const std::optional<std::vector<StorySpecialTag>>& specialTags);
    // fishNum fish of kind fishID on the fish path pathId, arranged by a
    // queue of that size of the kind's cluster story, picked at random.
    // None when the kind, its cluster story or such a queue is missing (logged).
    StoryMachine* CreateClusterFish(std::int32_t fishID, std::int32_t tag, std::int32_t pathId,
                                    std::int32_t fishNum);
    // A machine that ended leaves the running list.
    void OnStoryMachineFinish(StoryMachine* machine);
    // Ends every running machine: their fish back to the pool, their
    // effects and objects destroyed.
    void ClearAllStory();

    StoryState storyState() const { return storyState_; }
    void SetStoryState(StoryState state) { storyState_ = state; }
    // Made at first need; found again by name if one exists.
    engine::SceneObject* storyRootGo();
    // The machines running now (gone ones skipped).
    std::vector<StoryMachine*> RunningMachines() const;
    // No stories, no machines, state None, the root forgotten (tests).
    void ResetForTests();

private:
    StoryManager() = default;
    StoryMachine* NewMachine();

    std::map<std::int32_t, std::shared_ptr<const StoryData>> stories_;
    std::vector<engine::Ref<StoryMachine>> running_;
    engine::Ref<engine::SceneObject> storyRoot_;
    StoryState storyState_ = StoryState::None;
};

}  // namespace client
