/*
 * Ties a path object to its machine, record and run-time node by storing plain pointers; it owns
 * none of them.
 */
#include "fish/story/StoryPathRoot.h"

namespace client {

void StoryPathRoot::Init(StoryMachine* machine, const FishStoryPathInfo* pathInfo, StoryPathObject* pathObj) {
    m_storyMachine = machine;
    m_pathInfo = pathInfo;
    m_pathObj = pathObj;
}

}  // namespace client
