#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "fish/story/FishStoryQueueInfo.h"
#include "fish/story/FishStoryTweenInfo.h"

namespace client {

struct StoryLoadContext;

// One path of a story (element "path"): a formation path by name, the
// queues of fish that swim it, and child paths that ride along it. Records
// are filled once and only read afterwards: the story machine keys its
// objects by their addresses.
struct FishStoryPathInfo {
    std::string pathID;
    // The starting speed of the mover of a path with children.
    float initSpeed = 1;
    std::optional<FishStoryPathTweenInfo> tweenInfo;
    std::optional<std::vector<FishStoryQueueInfo>> queueInfoList;
    std::vector<FishStoryPathInfo> childPathList;

    // Fills the record; StoryCfgError when its own attributes are missing
    // or unreadable. A queue or child path at fault is logged and left out.
    void Load(pugi::xml_node node, const StoryLoadContext& parent);
    void SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const;
    bool HasQueues() const { return queueInfoList && !queueInfoList->empty(); }

    bool operator==(const FishStoryPathInfo&) const = default;
};

}  // namespace client
