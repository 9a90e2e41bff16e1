// Feeds arbitrary text to the story wave loader as the story manager reads
// the story wave file: every "array" becomes a story with its path tree, or
// is skipped with its fault logged; each story read is written back with
// the writer and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/assets/XmlDocument.h"
#include "fish/story/StoryData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<engine::XmlDocument> doc;
    try {
        doc = engine::XmlDocument::Parse(text);
    } catch (const engine::XmlError&) {
        return 0;
    }
    for (const pugi::xpath_node& x : doc->Doc().select_nodes("//array")) {
        client::StoryData story;
        if (!story.Load(x.node())) continue;
        engine::XmlDocument out;
        pugi::xml_node array = out.Doc().append_child("array");
        story.SaveToXml(array, out);
        client::StoryData again;
        // What the writer wrote always reads back, with as many paths.
        if (!again.Load(array) || again.pathList.size() != story.pathList.size() || again.id != story.id)
            std::abort();
    }
    return 0;
}
