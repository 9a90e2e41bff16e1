/*
 * Keeps the story table, read from XML into a map by id, and takes the requests for story waves
 * and fish clusters. InitStoryConfig fills the map that GetStoryConfig reads, so lookups find
 * nothing until it has run. The two Create calls only write their arguments to the log and do not
 * consult the table.
 */
#include "fish/StoryManager.h"

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

float StoryManager::TimeToCleadFish = 2;

StoryManager& StoryManager::instance() {
    static StoryManager s;
    return s;
}

// The old table is dropped before loading, so a failed load leaves it empty instead of keeping
// earlier stories.
void StoryManager::InitStoryConfig() {
    stories_.clear();
    XmlCfgUtil::Document doc;
    try {
        doc = XmlCfgUtil::LoadEssentialDoc(kStoryTable);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig error: ") + e.what());
        return;
    }
    // Loading can fail in two ways, by an exception or by an empty document; both are logged and
    // end here.
    if (!doc) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig can not find ") + kStoryTable);
        return;
    }
    for (const auto& x : doc->Doc().select_nodes("//array")) {
        pugi::xml_node node = x.node();
        // The try sits inside the loop so that an exception from one element costs only that
        // element.
        try {
            StoryData cfg;
            cfg.type = XmlCfgUtil::GetInt(node, "type", 0);
            cfg.id = XmlCfgUtil::GetInt(node, "id", 0);
            cfg.name = XmlCfgUtil::GetString(node, "name", "");
            // When two elements share an id, the later one replaces the earlier.
            stories_[cfg.id] = cfg;
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("StoryManager InitStoryConfig error: ") + e.what());
        }
    }
}

// The pointer leads into the map and is invalid after the next InitStoryConfig, so callers should
// not keep it. An unknown id gives null.
const StoryData* StoryManager::GetStoryConfig(std::int32_t id) const {
    auto it = stories_.find(id);
    return it == stories_.end() ? nullptr : &it->second;
}

void StoryManager::CreateStory(std::int32_t id, std::int32_t tag, bool useGameItem,
                               const std::optional<std::vector<StorySpecialTag>>& specialTags) {
    GameLogger::Log("StoryManager CreateStory id = " + std::to_string(id) + ", tag = " + std::to_string(tag) +
                    ", useGameItem = " + (useGameItem ? "True" : "False") +
                    ", special fish = " + std::to_string(specialTags ? specialTags->size() : 0));
}

void StoryManager::CreateClusterFish(std::int32_t fishID, std::int32_t tag, std::int32_t pathId,
                                     std::int32_t fishNum) {
    GameLogger::Log("StoryManager CreateClusterFish fishID = " + std::to_string(fishID) +
                    ", tag = " + std::to_string(tag) + ", pathId = " + std::to_string(pathId) +
                    ", fishNum = " + std::to_string(fishNum));
}

}  // namespace client
