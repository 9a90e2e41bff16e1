#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace client {

class DefaultStoryPath;
class MonsterUnit;
class StoryFishQueue;
struct FishStoryPathInfo;
struct FishStoryQueueInfo;
struct StoryFishInfo;

// A list keyed by the identity of a story record, in the order the keys came.
template <class Key, class Value>
struct StoryRecordMap {
    std::vector<std::pair<const Key*, std::unique_ptr<Value>>> items;

    Value* Add(const Key* key, std::unique_ptr<Value> value) {
        items.emplace_back(key, std::move(value));
        return items.back().second.get();
    }
    Value* Find(const Key* key) const {
        for (const auto& [k, v] : items)
            if (k == key) return v.get();
        return nullptr;
    }
    bool empty() const { return items.empty(); }
    size_t size() const { return items.size(); }
};

// A live fish of a queue, with the entry it was made from.
struct StoryLiveFish {
    engine::Ref<MonsterUnit> unit;
    const StoryFishInfo* entry = nullptr;
};

// One started queue: its object "queue", its fish queue and its live fish
// in the order they came.
struct StoryRunContext {
    engine::Ref<engine::SceneObject> queueObj;
    engine::Ref<StoryFishQueue> fishQueue;
    std::vector<StoryLiveFish> liveFish;
};

// One path of a running story at any depth.
struct StoryPathObject {
    // "Path": the parent of the path's queue objects.
    engine::Ref<engine::SceneObject> pathForRoot;
    // "Child_Path": the parent of the child paths' objects, moved along the
    // path when it has children.
    engine::Ref<engine::SceneObject> pathRunnerGo;
    engine::Ref<DefaultStoryPath> mover;
    StoryRecordMap<FishStoryPathInfo, StoryPathObject> childPathObjList;
    StoryRecordMap<FishStoryQueueInfo, StoryRunContext> queueObjList;
    // The path's mover reached its end, or there is nothing to move.
    bool isFinish = false;
    // The fish of the path's queues are gone, or there is nothing to wait for.
    bool isAllQueueFinish = false;
};

// The run-time tree of one story.
struct StoryObject {
    engine::Ref<engine::SceneObject> effectGo;
    engine::Ref<engine::SceneObject> uiEffectGo;
    StoryRecordMap<FishStoryPathInfo, StoryPathObject> pathObjList;
};

}  // namespace client
