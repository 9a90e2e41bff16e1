#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/math/Vector3.h"
#include "fish/story/FishStoryTweenInfo.h"
#include "fish/story/StoryFishInfo.h"

namespace client {

struct StoryLoadContext;

// One queue of a story path (element "queue"): fish that enter the path
// one after another, `offsetTime` seconds apart, from `delayTime` seconds
// after the path starts.
struct FishStoryQueueInfo {
    std::vector<StoryFishInfo> fishIDList;
    float delayTime = 0;
    float offsetTime = 0;
    // Half-ranges of the random jitter of each fish's path points.
    engine::Vector3 ramdomPos;
    // Catch-up gain; 0 turns catching up off.
    float acceleration = 0;
    // The progress gap above which a fish that fell behind speeds up.
    float acc_threshold = 0.3f;
    // > 0: at most one fish of the queue enters per frame.
    std::int32_t one_per_frame = 1;
    std::optional<FishStoryQueueTweenInfo> tweenInfo;

    // Fills the record; StoryCfgError for a missing or unreadable
    // attribute. Entries without a fish kind are logged with the context's
    // location and kept.
    void Load(pugi::xml_node node, const StoryLoadContext& context);
    void SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const;

    bool operator==(const FishStoryQueueInfo&) const = default;
};

}  // namespace client
