#include "fish/StoryManager.h"

#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

StoryManager& StoryManager::instance() {
    static StoryManager s;
    return s;
}

void StoryManager::InitStoryConfig() {
    stories_.clear();
    XmlCfgUtil::Document doc;
    try {
        doc = XmlCfgUtil::LoadEssentialDoc(kStoryTable);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig error: ") + e.what());
        return;
    }
    if (!doc) {
        GameLogger::LogError(std::string("StoryManager InitStoryConfig can not find ") + kStoryTable);
        return;
    }
    for (const auto& x : doc->Doc().select_nodes("//array")) {
        pugi::xml_node node = x.node();
        try {
            StoryData cfg;
            cfg.type = XmlCfgUtil::GetInt(node, "type", 0);
            cfg.id = XmlCfgUtil::GetInt(node, "id", 0);
            cfg.name = XmlCfgUtil::GetString(node, "name", "");
            stories_[cfg.id] = cfg;
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("StoryManager InitStoryConfig error: ") + e.what());
        }
    }
}

const StoryData* StoryManager::GetStoryConfig(std::int32_t id) const {
    auto it = stories_.find(id);
    return it == stories_.end() ? nullptr : &it->second;
}

}  // namespace client
