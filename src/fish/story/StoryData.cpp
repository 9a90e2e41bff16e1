/*
 * Reads and writes one story wave, from its own attributes down to its tree of paths. Load goes in
 * stages of falling severity: a bad id or story attribute rejects the whole story, while a bad
 * path costs only that path. The caller should keep the record only when Load returns true, since
 * a failed read can leave it partly filled.
 */
#include "fish/story/StoryData.h"

#include "fish/story/StoryXml.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
constexpr const char* kArray = "array";
}

bool StoryData::Load(pugi::xml_node node) {
    StoryLoadContext context;
    try {
        // The id is read ahead of the rest and outside Try, because the context that Try reports
        // with has no story id until this succeeds.
        id = StoryXml::Int(node, kArray, "id");
    } catch (const StoryCfgError& e) {
        GameLogger::LogError(std::string("InitStoryConfig array ") + e.attribute() + ": " + e.what() +
                             ", the story is skipped");
        return false;
    }
    context.storyId = id;
    // One Try covers the whole group, so the first attribute that fails ends the reading and the
    // ones after it keep their defaults.
    const bool read = context.Try([&] {
        type = StoryXml::Int(node, kArray, "type", 0);
        name = StoryXml::Text(node, kArray, "name");
        is_clean_fish = StoryXml::Int(node, kArray, "is_clean_fish");
        clean_delay = StoryXml::Float(node, kArray, "clean_delay");
        disable_spawn_delay = StoryXml::Float(node, kArray, "disable_spawn_delay");
        enable_spawn_delay = StoryXml::Float(node, kArray, "enable_spawn_delay");
        execute_delay = StoryXml::Float(node, kArray, "execute_delay");
        keep_time = StoryXml::Float(node, kArray, "keep_time");
        effect_prefab_id = StoryXml::Int(node, kArray, "effect_prefab_id");
        ui_effect_prefab_id = StoryXml::Int(node, kArray, "ui_effect_prefab_id", 0);
    });
    if (!read) return false;
    // Set only now that the name is known; the queues below put this location in their log lines.
    context.location = name;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element || std::string_view(child.name()) != "path") {
            GameLogger::LogError("InitStoryConfig pathNode not name path?");
            continue;
        }
        FishStoryPathInfo path;
        // The path is moved into the list only after a full load, so a half-read path is never
        // kept.
        if (context.Try([&] { path.Load(child, context); })) pathList.push_back(std::move(path));
    }
    return true;
}

void StoryData::SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const {
    StoryXml::SetAttr(doc, element, "type", type);
    StoryXml::SetAttr(doc, element, "id", id);
    StoryXml::SetAttr(doc, element, "name", name);
    StoryXml::SetAttr(doc, element, "is_clean_fish", is_clean_fish);
    StoryXml::SetAttr(doc, element, "clean_delay", clean_delay);
    StoryXml::SetAttr(doc, element, "disable_spawn_delay", disable_spawn_delay);
    StoryXml::SetAttr(doc, element, "enable_spawn_delay", enable_spawn_delay);
    StoryXml::SetAttr(doc, element, "execute_delay", execute_delay);
    StoryXml::SetAttr(doc, element, "keep_time", keep_time);
    StoryXml::SetAttr(doc, element, "effect_prefab_id", effect_prefab_id);
    StoryXml::SetAttr(doc, element, "ui_effect_prefab_id", ui_effect_prefab_id);
    for (const FishStoryPathInfo& p : pathList) p.SaveToXml(StoryXml::AddChild(element, "path"), doc);
}

}  // namespace client
