/*
 * Reads and writes a rotation animation as a delay and a step list joined by semicolons.
 */
#include "fish/story/FishStoryTweenInfo.h"

#include "fish/story/StoryXml.h"

namespace client {

void FishStoryTweenInfo::Load(pugi::xml_node node, const StoryLoadContext& context) {
    const std::string rot = node.attribute("rot").value();
    // Leaves before the delay is read, so an element without steps needs no delay.
    if (rot.empty()) return;
    delay = StoryXml::Float(node, "tweenevent", "delay");
    // Created before parsing, so the list exists but is empty when every step fails.
    tweenList.emplace();
    for (const std::string& part : StoryXml::Split(rot, ';'))
        context.Try([&] { tweenList->push_back(FishTweenInfo::Parse(part)); });
}

void FishStoryTweenInfo::SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const {
    StoryXml::SetAttr(doc, element, "delay", delay);
    std::string rot;
    if (tweenList) {
        for (size_t k = 0; k < tweenList->size(); ++k) {
            if (k > 0) rot += ';';
            rot += (*tweenList)[k].ToText();
        }
    }
    StoryXml::SetAttr(doc, element, "rot", rot);
}

}  // namespace client
