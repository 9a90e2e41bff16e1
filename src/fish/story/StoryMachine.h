#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "fish/paths/CPath.h"
#include "fish/paths/ScatterFishTag.h"
#include "fish/story/StoryObject.h"
#include "fish/story/StorySpecialTag.h"
#include "fish/story/StoryTimedCall.h"

namespace client {

struct FishStoryPathInfo;
struct FishStoryQueueInfo;
struct StoryData;

// Runs one story from its spawn request to its end, on its own object
// "StoryMachine" under the story root: waits the start delays, clears the
// pool when the story asks for it, builds a tree of objects that mirrors
// the story's paths, starts each queue at its delay, hands out the fish
// tags the server counts, and ends itself when nothing of the story is
// left to wait for. Main thread only.
//
// Nothing outside refers to a machine once its object is gone, however
// that happens: its fish lose their move-done handlers, its queues and
// movers let go of it and its effects go with it.
class StoryMachine : public engine::Behaviour {
public:
    static constexpr float kRotationStepSeconds = 1;

    StoryMachine();
    ~StoryMachine() override;

    // Before Init, for clusters.
    void SetTagOffset(std::int32_t offset) { m_tagOffset = offset; }
    // Only this queue of the story runs; with a cluster story (type 1) its
    // paths follow the fish path `pathId`.
    void SetLimit(const FishStoryQueueInfo* queue, std::int32_t pathId) {
        m_limitStoryQueue = queue;
        m_limitPathID = pathId;
    }
    void Init(std::shared_ptr<const StoryData> story, std::int32_t tag, bool useGameItem,
              std::optional<std::vector<StorySpecialTag>> specialTags,
              std::optional<std::vector<ScatterFishTag>> scatterTags);

    // The tag of the next fish of that kind: a special tag reserved for the
    // kind's first fish, a scatter tag for a scattering fish, else the next
    // of the regular sequence (which wraps below 2^31).
    std::int32_t NextFishTag(std::int32_t fishId);
    // Every queue fish back to the pool, the effects and the machine's
    // object destroyed.
    void Clear();
    // A queue of the path object has lost its last fish.
    void OnQueueCheck(StoryRunContext* context, StoryPathObject* pathObj);
    // The mover of a path with children reached its end.
    void OnPathMoverFinished(StoryPathObject* pathObj);
    bool IsStoryFinished() const;

    float storySpeed() const { return m_storySpeed; }
    const StoryData* storyData() const { return m_storyData.get(); }
    const StoryObject* storyObject() const { return m_storyObj.get(); }
    std::int64_t nextTag() const { return m_tag; }
    bool useGameItem() const { return m_is_use_game_item; }
    bool ended() const { return ended_; }
    const FishStoryQueueInfo* limitQueue() const { return m_limitStoryQueue; }
    const std::optional<std::vector<ScatterFishTag>>& scatterTagList() const { return m_scatterTagList; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartStory();
    void RunPaths();
    // Some path of the tree has a queue to run.
    bool StartsQueues() const;
    void ExecutePath(const FishStoryPathInfo& path, engine::SceneObject* parent,
                     StoryRecordMap<FishStoryPathInfo, StoryPathObject>& map);
    void StartQueue(const FishStoryPathInfo& path, const FishStoryQueueInfo& queue, StoryPathObject* pathObj,
                    StoryRunContext* context, CPathPtr curve);
    // Clears and destroys the machine, and leaves the manager's list.
    void End();
    // Cuts every tie to the tree's fish, queues and movers.
    void Release(bool poolFish);

    engine::Ref<engine::SceneObject> m_cacheGo;
    std::shared_ptr<const StoryData> m_storyData;
    std::int64_t m_tag = 0;
    std::int32_t m_tagOffset = 5;
    bool m_is_use_game_item = false;
    std::optional<std::vector<StorySpecialTag>> m_specialTagList;
    std::optional<std::vector<ScatterFishTag>> m_scatterTagList;
    std::vector<StoryTimedCall> m_storyCorEventList;
    std::vector<StoryTimedCall> m_storyCorExeList;
    float m_storySpeed = 1.0f;
    const FishStoryQueueInfo* m_limitStoryQueue = nullptr;
    std::int32_t m_limitPathID = 0;
    std::unique_ptr<StoryObject> m_storyObj;
    bool ended_ = false;
};

}  // namespace client
