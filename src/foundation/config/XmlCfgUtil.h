#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>

#include "engine/assets/XmlDocument.h"
#include "engine/assets/XmlReader.h"

namespace client {

// Finds configuration tables and reads typed attribute values.
//
// A table is the text asset of its name in one of the two configuration
// bundles, or a file. Where bundle texts come from is set once by the bundle
// manager through SetTableTextProvider; without a provider both bundles count
// as not loaded.
class XmlCfgUtil {
public:
    // The two configuration bundles.
    enum class ConfBundle { Essential, Unessential };

    // Gives the text of the table `tableName` in the essential (true) or
    // unessential (false) configuration bundle, or nothing when the bundle
    // has no such text asset.
    using TableTextProvider =
        std::function<std::optional<std::string>(bool essential, const std::string& tableName)>;
    static void SetTableTextProvider(TableTextProvider provider);
    static bool HasTableTextProvider();

    using Reader = std::unique_ptr<engine::XmlReader>;
    using Document = std::unique_ptr<engine::XmlDocument>;

    // The table last opened by OpenEssentialReader (localisation reads it).
    static std::string s_curTableName;

    static Reader OpenEssentialReader(const std::string& tableName);
    static Reader OpenUnessentialReader(const std::string& tableName);
    static Reader OpenReaderFromFile(const std::string& path);
    static Reader OpenReaderFromBundle(ConfBundle bundle, const std::string& tableName);
    static Reader CreateReader(const std::string& text);

    static Document LoadEssentialDoc(const std::string& tableName);
    static Document LoadUnessentialDoc(const std::string& tableName);
    // Throws engine::XmlError for a file that is not well-formed XML.
    static Document LoadDocFromFile(const std::string& path);
    static Document LoadDocFromBundle(ConfBundle bundle, const std::string& tableName);
    static std::optional<std::string> GetTextFromBundle(ConfBundle bundle, const std::string& tableName);
    // Throws engine::XmlError for a malformed text.
    static Document ParseDoc(const std::string& text, const std::string& tableName);
    static void TranslateDoc(engine::XmlDocument* doc, const std::string& name);

    // Attribute values of a document node in the XML Schema forms; the
    // default when the attribute is absent. Throw CfgValueError for a
    // malformed or out-of-range value.
    static std::int32_t GetInt(pugi::xml_node node, const std::string& name, std::int32_t def);
    static float GetFloat(pugi::xml_node node, const std::string& name, float def);
    static std::string GetString(pugi::xml_node node, const std::string& name, const std::string& def);

    // Attribute values of the element the reader stands on; the default when
    // the attribute is absent. A present but empty, malformed or out-of-range
    // value throws CfgValueError naming the attribute.
    static std::int32_t ReadInt(const engine::XmlReader& reader, const std::string& name, std::int32_t def);
    static std::int64_t ReadLong(const engine::XmlReader& reader, const std::string& name, std::int64_t def);
    static float ReadFloat(const engine::XmlReader& reader, const std::string& name, float def);
    // The attribute's text after localisation; the default only when the
    // attribute is absent (an empty attribute gives the empty text).
    static std::string ReadString(const engine::XmlReader& reader, const std::string& name,
                                  const std::string& def);

    // False exactly when the reader stands on an element start named `item`.
    static bool IsNotItem(const engine::XmlReader& reader);

    static void SetAttr(pugi::xml_node element, const std::string& name, const std::string& value,
                        bool removeIfEmpty);
    static void SetOrAddAttr(engine::XmlDocument& doc, pugi::xml_node node, const std::string& name,
                             const std::string& value);

    // Reads a reader-based table: calls readRow for every `item` element
    // start, with its 1-based row number. An error raised while reading a
    // row (a bad value, malformed XML) is caught here and logged with the
    // table and the row; that row and the rest of the table are not read,
    // the rows read before stay. Returns false when reading stopped so.
    static bool ReadItems(engine::XmlReader& reader, const std::string& tableName,
                          const std::function<void(int row)>& readRow);
    // The line logged for such an error.
    static std::string RowErrorText(const std::string& tableName, int row, const std::string& what);

private:
    static TableTextProvider s_provider;
};

}  // namespace client
