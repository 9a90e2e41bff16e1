#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "fish/paths/CPath.h"
#include "fish/story/StoryTimedCall.h"

namespace client {

class MonsterUnit;
class StoryMachine;
struct FishStoryPathInfo;
struct FishStoryQueueInfo;
struct StoryFishInfo;
struct StoryPathObject;
struct StoryRunContext;

// One queue of a running story, on its "queue" object: lets its fish enter
// the path one after another through the fish manager, keeps them together
// by speeding up those that fall behind, and tells the machine when its
// last fish is gone. Main thread only.
class StoryFishQueue : public engine::Behaviour {
public:
    void Setup(StoryMachine* machine, const FishStoryQueueInfo* queue, StoryRunContext* context);
    // Starts the spawn timers: entry e enters e × offset seconds from now
    // (all at once with no offset, unless one per frame).
    void Begin(const FishStoryPathInfo* path, CPathPtr curve, StoryPathObject* pathObj, std::int32_t storyId);
    // The move-done handler of each of its fish.
    void OnFishGone(MonsterUnit* fish);
    // The story is over: no more spawns, nothing it refers to is used again.
    void Stop();

    bool started() const { return started_; }
    // Fish still to enter.
    size_t pendingCount() const { return spawnTimers_.size(); }
    const std::vector<StoryTimedCall>& spawnTimers() const { return spawnTimers_; }

protected:
    void Update() override;

private:
    void CatchUp();
    void Spawn(const StoryFishInfo& entry);
    // A queue that has nothing left to spawn and no fish alive (every fish
    // failed to come) counts as gone as well.
    void CheckEmpty();

    StoryMachine* machine_ = nullptr;
    const FishStoryQueueInfo* queue_ = nullptr;
    StoryRunContext* context_ = nullptr;
    const FishStoryPathInfo* path_ = nullptr;
    StoryPathObject* pathObj_ = nullptr;
    CPathPtr curve_;
    std::int32_t storyId_ = 0;
    std::vector<StoryTimedCall> spawnTimers_;
    bool started_ = false;
};

}  // namespace client
