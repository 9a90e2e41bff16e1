/*
 * Converts one fish entry between its text and its record, accepting a short form with the kind
 * alone and a long form with placement.
 */
#include "fish/story/StoryFishInfo.h"

#include "engine/assets/XmlConvert.h"
#include "fish/story/StoryXml.h"

namespace client {

namespace {
constexpr const char* kElement = "fish entry";
constexpr const char* kAttr = "fish";
}  // namespace

StoryFishInfo StoryFishInfo::Parse(const std::string& text) {
    StoryFishInfo e;
    const std::vector<std::string> parts = StoryXml::Split(text, ';');
    if (parts.size() == 1) {
        std::int32_t id = 0;
        if (engine::XmlConvert::ParseInteger(parts[0], id) == engine::XmlConvert::NumberStatus::Ok)
            e.fishID = id;
        return e;
    }
    // Other counts give the default entry with kind 0, which the queue loader logs.
    if (parts.size() < 10 || parts.size() > 12) return e;
    auto f = [&](size_t k) { return StoryXml::ParseFloat(parts[k], kElement, kAttr); };
    e.fishID = StoryXml::ParseInt(parts[0], kElement, kAttr);
    e.pos = {f(1), f(2), f(3)};
    e.scale = {f(4), f(5), f(6)};
    e.rot = {f(7), f(8), f(9)};
    // With ten parts, as in "21;1;2;3;1;1;1;0;90;0", the position is (1, 2, 3), the rotation (0,
    // 90, 0), and both trailing fields keep their defaults.
    if (parts.size() >= 11) e.scaleFactor = f(10);
    if (parts.size() == 12) e.startPercent = f(11);
    return e;
}

std::string StoryFishInfo::ToText() const {
    return std::to_string(fishID) + ";" + StoryXml::VectorText(pos, ';') + ";" +
           StoryXml::VectorText(scale, ';') + ";" + StoryXml::VectorText(rot, ';') + ";" +
           StoryXml::FloatText(scaleFactor) + ";" + StoryXml::FloatText(startPercent);
}

}  // namespace client
