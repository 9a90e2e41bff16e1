#pragma once

#include "engine/core/Behaviour.h"

namespace client {

class StoryMachine;
struct FishStoryPathInfo;
struct StoryPathObject;

// Marks a "Path" object with the story and path it belongs to. Made from
// code only, when a story path starts.
class StoryPathRoot : public engine::Behaviour {
public:
    void Init(StoryMachine* machine, const FishStoryPathInfo* pathInfo, StoryPathObject* pathObj);

    StoryMachine* m_storyMachine = nullptr;
    const FishStoryPathInfo* m_pathInfo = nullptr;
    StoryPathObject* m_pathObj = nullptr;
};

}  // namespace client
