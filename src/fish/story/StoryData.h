#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "fish/story/FishStoryPathInfo.h"

namespace client {

// One story wave of "arcade_fishArray.bytes" (element "array"): its start
// timing, its effects and its top-level paths.
struct StoryData {
    // 1: a cluster story, whose paths follow the cluster's fish path.
    std::int32_t type = 0;
    std::int32_t id = 0;
    std::string name;
    // > 0: the pool is cleared before the story starts.
    std::int32_t is_clean_fish = 0;
    float clean_delay = 0;
    // Kept and written back; the client does nothing with these three.
    float disable_spawn_delay = 0;
    float enable_spawn_delay = 0;
    float execute_delay = 0;
    float keep_time = 0;
    std::int32_t effect_prefab_id = 0;
    std::int32_t ui_effect_prefab_id = 0;
    std::vector<FishStoryPathInfo> pathList;

    // Fills the record from an "array" element; false (logged with the
    // story's id, the element and the attribute) when a required attribute
    // of the story is missing or does not parse. Faulty paths, queues,
    // steps and fish entries are logged and left out; other child nodes
    // are logged and skipped.
    bool Load(pugi::xml_node node);
    // The attributes into `element` (made by the caller), the paths as its children.
    void SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const;

    bool operator==(const StoryData&) const = default;
};

}  // namespace client
