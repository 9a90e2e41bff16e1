#pragma once

#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "fish/story/FishTweenInfo.h"

namespace client {

struct StoryLoadContext;

// The rotation animation of a story path or queue (element "tweenevent"):
// steps played one after another from `delay` seconds after the path (or
// queue) starts. Without a `rot` text there is no step list, `delay` stays
// 0 and nothing plays.
struct FishStoryTweenInfo {
    float delay = 0;
    std::optional<std::vector<FishTweenInfo>> tweenList;

    // Fills the record; StoryCfgError for a missing `delay` beside a
    // `rot`. A step that does not parse is logged and left out.
    void Load(pugi::xml_node node, const StoryLoadContext& context);
    void SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const;
    bool HasSteps() const { return tweenList && !tweenList->empty(); }

    bool operator==(const FishStoryTweenInfo&) const = default;
};

// The two places a rotation animation hangs, of one layout.
struct FishStoryPathTweenInfo : FishStoryTweenInfo {};
struct FishStoryQueueTweenInfo : FishStoryTweenInfo {};

}  // namespace client
