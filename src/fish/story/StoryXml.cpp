/*
 * Turns the attribute text of story records into typed values and back. A read fetches the
 * attribute and then parses it; a missing required attribute or text that does not parse throws
 * StoryCfgError, which StoryLoadContext::Try catches and passes to Report, so one bad element does
 * not end the load. Writes run the other way: numbers become text and end in the string overload
 * of SetAttr.
 */
#include "fish/story/StoryXml.h"

#include "engine/assets/XmlConvert.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace XC = engine::XmlConvert;

void StoryLoadContext::Report(const StoryCfgError& e) const {
    GameLogger::LogError("InitStoryConfig story " + std::to_string(storyId) + " " + e.element() + " " +
                         e.attribute() + ": " + e.what() + ", the " + e.element() + " is skipped");
}

namespace {

pugi::xml_attribute Required(pugi::xml_node node, const char* element, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    // pugixml gives an empty handle for an absent attribute, so only absence fails here. An
    // attribute that is present with no text passes and yields an empty string.
    if (!a) throw StoryCfgError(element, name, "missing");
    return a;
}

}  // namespace

std::string StoryXml::Text(pugi::xml_node node, const char* element, const char* name) {
    return Required(node, element, name).value();
}

std::int32_t StoryXml::Int(pugi::xml_node node, const char* element, const char* name) {
    return ParseInt(Required(node, element, name).value(), element, name);
}

float StoryXml::Float(pugi::xml_node node, const char* element, const char* name) {
    return ParseFloat(Required(node, element, name).value(), element, name);
}

std::int32_t StoryXml::Int(pugi::xml_node node, const char* element, const char* name, std::int32_t def) {
    pugi::xml_attribute a = node.attribute(name);
    // The default covers absence only. Malformed text still throws, so a typing error in the file
    // is not hidden behind `def`.
    return a ? ParseInt(a.value(), element, name) : def;
}

float StoryXml::Float(pugi::xml_node node, const char* element, const char* name, float def) {
    pugi::xml_attribute a = node.attribute(name);
    return a ? ParseFloat(a.value(), element, name) : def;
}

float StoryXml::ParseFloat(std::string_view text, const char* element, const char* name) {
    float v = 0;
    if (XC::ParseFloat(text, v) != XC::NumberStatus::Ok)
        throw StoryCfgError(element, name, "\"" + std::string(text) + "\" is not a number");
    return v;
}

std::int32_t StoryXml::ParseInt(std::string_view text, const char* element, const char* name) {
    std::int32_t v = 0;
    if (XC::ParseInteger(text, v) != XC::NumberStatus::Ok)
        throw StoryCfgError(element, name, "\"" + std::string(text) + "\" is not an integer");
    return v;
}

// Keeps empty parts, so the result has one entry more than there are separators: "a,,b" gives "a",
// "" and "b", "a," gives "a" and "", and an empty text gives one empty part.
std::vector<std::string> StoryXml::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string StoryXml::FloatText(float value) {
    // Seven digits write 0.1f as "0.1", but a float can need nine, so some values do not read back
    // bit for bit.
    return XC::ToGeneralText(value, 7);
}

std::string StoryXml::VectorText(const engine::Vector3& v, char separator) {
    return FloatText(v.x) + separator + FloatText(v.y) + separator + FloatText(v.z);
}

void StoryXml::SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name,
                       const std::string& value) {
    XmlCfgUtil::SetOrAddAttr(doc, node, name, value);
}

void StoryXml::SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name, float value) {
    SetAttr(doc, node, name, FloatText(value));
}

void StoryXml::SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name, std::int32_t value) {
    SetAttr(doc, node, name, std::to_string(value));
}

pugi::xml_node StoryXml::AddChild(pugi::xml_node node, const char* name) {
    return node.append_child(name);
}

}  // namespace client
