/*
 * Converts a queue of fish between its XML attributes and its record. Errors in the queue's own
 * attributes leave Load as exceptions for the caller's Try, while a faulty tween is caught here
 * and costs only the tween.
 */
#include "fish/story/FishStoryQueueInfo.h"

#include "fish/story/StoryXml.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
constexpr const char* kQueue = "queue";
}

void FishStoryQueueInfo::Load(pugi::xml_node node, const StoryLoadContext& context) {
    // Commas separate the fish and semicolons the fields inside one, so "21,22" is two entries,
    // each parsed on its own.
    for (const std::string& part : StoryXml::Split(StoryXml::Text(node, kQueue, "fish"), ',')) {
        fishIDList.push_back(StoryFishInfo::Parse(part));
        if (fishIDList.back().fishID == 0) GameLogger::LogError("鱼阵:" + context.location + "没有设置鱼");
    }
    delayTime = StoryXml::Float(node, kQueue, "delay");
    offsetTime = StoryXml::Float(node, kQueue, "offset");
    if (pugi::xml_attribute a = node.attribute("ramdompos")) {
        const std::vector<std::string> parts = StoryXml::Split(a.value(), ',');
        // Too few parts only cost the jitter. With three or more, the first three count, and one
        // that is not a number fails the whole queue.
        if (parts.size() < 3) {
            GameLogger::LogError(std::string("InitStoryConfig ramdompos \"") + a.value() +
                                 "\" is not three numbers, (0,0,0) is used");
        } else {
            ramdomPos = {StoryXml::ParseFloat(parts[0], kQueue, "ramdompos"),
                         StoryXml::ParseFloat(parts[1], kQueue, "ramdompos"),
                         StoryXml::ParseFloat(parts[2], kQueue, "ramdompos")};
        }
    }
    // These three have fallbacks: a queue without them has no catching up, a threshold of 0.3 and
    // enters at most one fish per frame.
    acceleration = StoryXml::Float(node, kQueue, "acceleration", 0);
    acc_threshold = StoryXml::Float(node, kQueue, "acc_threshold", 0.3f);
    one_per_frame = StoryXml::Int(node, kQueue, "one_per_frame", 1);
    if (pugi::xml_node tween = node.child("tweenevent")) {
        FishStoryQueueTweenInfo t;
        if (context.Try([&] { t.Load(tween, context); })) tweenInfo = std::move(t);
    }
}

void FishStoryQueueInfo::SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const {
    std::string fish;
    // The comma goes before each entry but the first, so the text splits back into the same number
    // of entries.
    for (size_t k = 0; k < fishIDList.size(); ++k) {
        if (k > 0) fish += ',';
        fish += fishIDList[k].ToText();
    }
    StoryXml::SetAttr(doc, element, "fish", fish);
    StoryXml::SetAttr(doc, element, "delay", delayTime);
    StoryXml::SetAttr(doc, element, "offset", offsetTime);
    StoryXml::SetAttr(doc, element, "ramdompos", StoryXml::VectorText(ramdomPos, ','));
    StoryXml::SetAttr(doc, element, "acceleration", acceleration);
    StoryXml::SetAttr(doc, element, "acc_threshold", acc_threshold);
    StoryXml::SetAttr(doc, element, "one_per_frame", one_per_frame);
    if (tweenInfo) tweenInfo->SaveToXml(StoryXml::AddChild(element, "tweenevent"), doc);
}

}  // namespace client
