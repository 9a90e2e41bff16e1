#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/math/Vector3.h"
#include "foundation/Error.h"

namespace client {

// A fault of the story wave file: what is wrong, in which element and which
// attribute. The story loader logs it with the story's id and skips that
// element.
class StoryCfgError : public Error {
public:
    StoryCfgError(std::string element, std::string attribute, const std::string& what)
        : Error(what), element_(std::move(element)), attribute_(std::move(attribute)) {}
    const std::string& element() const { return element_; }
    const std::string& attribute() const { return attribute_; }

private:
    std::string element_;
    std::string attribute_;
};

// Where a record of the story wave file sits while it is read: the story's
// id for fault messages, and the story's name followed by the ids of the
// enclosing paths ("Wave A|fa_line_01") for the fish entries' message.
struct StoryLoadContext {
    std::int32_t storyId = 0;
    std::string location;

    StoryLoadContext Within(const std::string& pathId) const { return {storyId, location + "|" + pathId}; }
    // Logs the fault as "InitStoryConfig story <id> <element> <attribute>: <what>, skipped".
    void Report(const StoryCfgError& e) const;
    // Reads one element; false when it is at fault (reported, so the caller skips it).
    template <class F>
    bool Try(F&& read) const {
        try {
            read();
            return true;
        } catch (const StoryCfgError& e) {
            Report(e);
            return false;
        }
    }
};

// The attribute and text forms the story records share when they are read
// and written: numbers with '.' (blanks around attribute numbers allowed),
// floats written with at most 7 significant digits.
struct StoryXml {
    // A required attribute; StoryCfgError when it is missing or does not parse.
    static std::string Text(pugi::xml_node node, const char* element, const char* name);
    static std::int32_t Int(pugi::xml_node node, const char* element, const char* name);
    static float Float(pugi::xml_node node, const char* element, const char* name);
    // An attribute with a default for a missing one; StoryCfgError when it does not parse.
    static std::int32_t Int(pugi::xml_node node, const char* element, const char* name, std::int32_t def);
    static float Float(pugi::xml_node node, const char* element, const char* name, float def);

    // One number of a text sub-format.
    static float ParseFloat(std::string_view text, const char* element, const char* name);
    static std::int32_t ParseInt(std::string_view text, const char* element, const char* name);
    static std::vector<std::string> Split(std::string_view text, char separator);

    static std::string FloatText(float value);
    // "x,y,z" of a vector, each as FloatText.
    static std::string VectorText(const engine::Vector3& v, char separator);

    static void SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name,
                        const std::string& value);
    static void SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name, float value);
    static void SetAttr(engine::XmlDocument& doc, pugi::xml_node node, const char* name, std::int32_t value);
    static pugi::xml_node AddChild(pugi::xml_node node, const char* name);
};

}  // namespace client
