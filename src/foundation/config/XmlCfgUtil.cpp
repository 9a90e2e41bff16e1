/*
 * Opens configuration tables from bundles or files and converts their attributes to typed values.
 * Bundle text comes from the provider set with SetTableTextProvider, which has to be in place
 * before a bundle table is opened. The text then becomes either a forward reader or a whole
 * document. Documents are translated once after parsing, while reader strings are checked one at a
 * time in ReadString. Conversion errors are thrown as CfgValueError, and ReadItems turns them into
 * a log line and a false result.
 */
#include "foundation/config/XmlCfgUtil.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/XmlConvert.h"
#include "foundation/config/CfgError.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::XmlConvert::NumberStatus;

// Set by OpenEssentialReader and passed by ReadString to the translation check. It is shared
// static state, so finish reading the strings of one essential table before opening the next.
std::string XmlCfgUtil::s_curTableName;
XmlCfgUtil::TableTextProvider XmlCfgUtil::s_provider;

namespace {

const char* BundleName(XmlCfgUtil::ConfBundle bundle) {
    return bundle == XmlCfgUtil::ConfBundle::Essential ? "essentialConfAssetBundle"
                                                       : "unessentialConfAssetBundle";
}

// The size test must come first: for a text shorter than the suffix the unsigned subtraction would
// wrap round and compare would throw std::out_of_range.
bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The match is case-sensitive: "fish" becomes "fish.bytes", "fish.xml" stays as it is, and
// "fish.XML" becomes "fish.XML.bytes".
std::string WithTableSuffix(const std::string& path) {
    if (EndsWith(path, ".xml") || EndsWith(path, ".bytes")) return path;
    return path + ".bytes";
}

// Nothing means that the path is no regular file or cannot be opened. An empty file gives an empty
// string, which callers see as present.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a failed file check as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The kind selects the wording as well as naming the type: "int32" gives "not an integer" for
// malformed text, "float" gives "not a number", and an overflow gives "out of range for int32".
[[noreturn]] void ThrowValue(NumberStatus st, const std::string& name, std::string_view text,
                             const char* kind) {
    if (st == NumberStatus::OutOfRange)
        throw CfgValueError(CfgValueError::Reason::OutOfRange, std::string("out of range for ") + kind, name,
                            std::string(text));
    throw CfgValueError(CfgValueError::Reason::Malformed,
                        std::string("not ") + (std::string_view(kind) == "float" ? "a number" : "an integer"),
                        name, std::string(text));
}

// Any status but Ok throws, so a caller never receives a partly parsed value. For example,
// 3000000000 is out of range as int32 but fits int64.
template <class T>
T ToInteger(std::string_view text, const std::string& name, const char* kind) {
    T v{};
    auto st = engine::XmlConvert::ParseInteger(text, v);
    if (st != NumberStatus::Ok) ThrowValue(st, name, text, kind);
    return v;
}

float ToFloat(std::string_view text, const std::string& name) {
    float v = 0;
    auto st = engine::XmlConvert::ParseFloat(text, v, true);
    if (st != NumberStatus::Ok) ThrowValue(st, name, text, "float");
    return v;
}

}  // namespace

void XmlCfgUtil::SetTableTextProvider(TableTextProvider provider) {
    s_provider = std::move(provider);
}

bool XmlCfgUtil::HasTableTextProvider() {
    return static_cast<bool>(s_provider);
}

// An exception while opening is logged and becomes a null reader, so callers have to test the
// result.
XmlCfgUtil::Reader XmlCfgUtil::OpenEssentialReader(const std::string& tableName) {
    Reader reader;
    try {
        reader = OpenReaderFromBundle(ConfBundle::Essential, tableName);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("get xml cfg error, exp:  ") + e.what() + " path: " + tableName);
        reader.reset();
    }
    // Assigned after the try block, so the name changes even when the table could not be opened.
    s_curTableName = tableName;
    return reader;
}

XmlCfgUtil::Reader XmlCfgUtil::OpenUnessentialReader(const std::string& tableName) {
    try {
        return OpenReaderFromBundle(ConfBundle::Unessential, tableName);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("get xml cfg error, exp:  ") + e.what() + " path: " + tableName);
        return nullptr;
    }
}

// There is no catch here, so an exception from building the reader reaches the caller, unlike in
// the two bundle openers above.
XmlCfgUtil::Reader XmlCfgUtil::OpenReaderFromFile(const std::string& path) {
    std::string full = WithTableSuffix(path);
    auto text = ReadFile(full);
    if (!text) {
        GameLogger::LogError("getXMLFromFile error, file not exist. Path: " + full);
        return nullptr;
    }
    return CreateReader(*text);
}

XmlCfgUtil::Reader XmlCfgUtil::OpenReaderFromBundle(ConfBundle bundle, const std::string& tableName) {
    auto text = GetTextFromBundle(bundle, tableName);
    // Empty text is treated like a missing table, so the reader is never built on it.
    if (!text || text->empty()) {
        GameLogger::Log(std::string("XmlTextReader GetXMLFromAssetBundle Fail bundle:") + BundleName(bundle) +
                        " xmlName" + tableName);
        return nullptr;
    }
    return CreateReader(*text);
}

XmlCfgUtil::Reader XmlCfgUtil::CreateReader(const std::string& text) {
    return std::make_unique<engine::XmlReader>(text);
}

// Without a provider this logs and goes on; GetTextFromBundle then yields nothing and the result
// is null. A parse error is passed on to the caller, whereas LoadUnessentialDoc catches it and
// returns null.
XmlCfgUtil::Document XmlCfgUtil::LoadEssentialDoc(const std::string& tableName) {
    if (!s_provider) GameLogger::LogError("null == QRes.AssetBundleMgr.instance.essentialConfAssetBundle");
    return LoadDocFromBundle(ConfBundle::Essential, tableName);
}

XmlCfgUtil::Document XmlCfgUtil::LoadUnessentialDoc(const std::string& tableName) {
    try {
        return LoadDocFromBundle(ConfBundle::Unessential, tableName);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("get xml cfg error, exp:  ") + e.what() + " path: " + tableName);
        return nullptr;
    }
}

// A missing file is a warning and a null result, but malformed XML throws out of Parse. The full
// path, suffix included, is the name given to the translation.
XmlCfgUtil::Document XmlCfgUtil::LoadDocFromFile(const std::string& path) {
    std::string full = WithTableSuffix(path);
    auto text = ReadFile(full);
    if (!text) {
        GameLogger::LogWarning("getXMLFromFile error, file not exist. Path: " + full);
        return nullptr;
    }
    auto doc = engine::XmlDocument::Parse(*text, full);
    TranslateDoc(doc.get(), full);
    return doc;
}

XmlCfgUtil::Document XmlCfgUtil::LoadDocFromBundle(ConfBundle bundle, const std::string& tableName) {
    auto text = GetTextFromBundle(bundle, tableName);
    if (!text || text->empty()) {
        GameLogger::Log(std::string("XmlDocument getXMLFromAssetBundle Fail Bundle:") + BundleName(bundle) +
                        " xmlName:" + tableName);
        return nullptr;
    }
    return ParseDoc(*text, tableName);
}

std::optional<std::string> XmlCfgUtil::GetTextFromBundle(ConfBundle bundle, const std::string& tableName) {
    // Returning here keeps an unset provider from being called, which would throw
    // std::bad_function_call.
    if (!GameLogger::Assert(static_cast<bool>(s_provider),
                            "getXMLFromAssetBundle assetBundle == null, " + tableName))
        return std::nullopt;
    // The provider's first argument tells the bundles apart: true for the essential one, false for
    // the other.
    auto text = s_provider(bundle == ConfBundle::Essential, tableName);
    if (!GameLogger::Assert(text.has_value(), "textAsset == null, " + tableName)) return std::nullopt;
    GameLogger::Log("Config table loaded: " + tableName);
    return text;
}

XmlCfgUtil::Document XmlCfgUtil::ParseDoc(const std::string& text, const std::string& tableName) {
    auto doc = engine::XmlDocument::Parse(text);
    TranslateDoc(doc.get(), tableName);
    return doc;
}

void XmlCfgUtil::TranslateDoc(engine::XmlDocument* doc, const std::string& name) {
    if (doc) LocalizationMgr::instance().TranslateXml(*doc, name);
}

// The default covers an absent attribute only. One that is present but malformed or out of range
// throws, and the default does not hide it.
std::int32_t XmlCfgUtil::GetInt(pugi::xml_node node, const std::string& name, std::int32_t def) {
    auto a = node.attribute(name.c_str());
    if (!a) return def;
    return ToInteger<std::int32_t>(a.value(), name, "int32");
}

float XmlCfgUtil::GetFloat(pugi::xml_node node, const std::string& name, float def) {
    auto a = node.attribute(name.c_str());
    if (!a) return def;
    return ToFloat(a.value(), name);
}

std::string XmlCfgUtil::GetString(pugi::xml_node node, const std::string& name, const std::string& def) {
    auto a = node.attribute(name.c_str());
    if (!a) return def;
    return a.value();
}

std::int32_t XmlCfgUtil::ReadInt(const engine::XmlReader& reader, const std::string& name, std::int32_t def) {
    auto v = reader.GetAttribute(name);
    if (!v) return def;
    return ToInteger<std::int32_t>(*v, name, "int32");
}

// For values that may pass 2147483647, where ReadInt would throw.
std::int64_t XmlCfgUtil::ReadLong(const engine::XmlReader& reader, const std::string& name,
                                  std::int64_t def) {
    auto v = reader.GetAttribute(name);
    if (!v) return def;
    return ToInteger<std::int64_t>(*v, name, "int64");
}

float XmlCfgUtil::ReadFloat(const engine::XmlReader& reader, const std::string& name, float def) {
    auto v = reader.GetAttribute(name);
    if (!v) return def;
    return ToFloat(*v, name);
}

std::string XmlCfgUtil::ReadString(const engine::XmlReader& reader, const std::string& name,
                                   const std::string& def) {
    auto v = reader.GetAttribute(name);
    std::optional<std::string> value;
    if (v) value = std::string(*v);
    // Called for an absent attribute too, with an empty optional. The default is applied
    // afterwards, so it does not go through the translation check itself.
    LocalizationMgr::instance().CheckTranslate(value, name, s_curTableName);
    return value ? *value : def;
}

// The node type is tested as well as the name, so that a node of another type called "item" is not
// counted as a row.
bool XmlCfgUtil::IsNotItem(const engine::XmlReader& reader) {
    return !(reader.NodeType() == engine::XmlNodeType::Element && reader.Name() == "item");
}

void XmlCfgUtil::SetAttr(pugi::xml_node element, const std::string& name, const std::string& value,
                         bool removeIfEmpty) {
    // With value "" and removeIfEmpty set the attribute disappears; without the flag it is written
    // as an empty attribute.
    if (removeIfEmpty && value.empty()) {
        element.remove_attribute(name.c_str());
        return;
    }
    auto a = element.attribute(name.c_str());
    if (!a) a = element.append_attribute(name.c_str());
    a.set_value(value.c_str());
}

void XmlCfgUtil::SetOrAddAttr(engine::XmlDocument& doc, pugi::xml_node node, const std::string& name,
                              const std::string& value) {
    auto a = node.attribute(name.c_str());
    // pugixml's append_attribute does not look for an existing name, so appending without this
    // test would produce a duplicate attribute.
    if (!a) a = node.append_attribute(name.c_str());
    a.set_value(value.c_str());
}

std::string XmlCfgUtil::RowErrorText(const std::string& tableName, int row, const std::string& what) {
    return "Config table " + (tableName.empty() ? std::string("(document)") : tableName) + ", row " +
           std::to_string(row) + ": " + what + "; the rest of the table is not read";
}

// Rows are numbered from 1, and nodes that are not items do not count. Exceptions from both the
// reader and readRow end the loop, but what readRow stored for earlier rows is not undone. If the
// XML breaks after two good rows, with the reader not on a start element, row is 2 and the message
// names row 3.
bool XmlCfgUtil::ReadItems(engine::XmlReader& reader, const std::string& tableName,
                           const std::function<void(int row)>& readRow) {
    int row = 0;
    try {
        while (reader.Read()) {
            if (IsNotItem(reader)) continue;
            // Raised before the callback, so a row that throws is reported under its own number.
            ++row;
            readRow(row);
        }
    } catch (const std::exception& e) {
        // A fault met between rows (malformed XML after the last good row)
        // is reported against the row that would have come next.
        GameLogger::LogError(RowErrorText(tableName, reader.IsStartElement() ? row : row + 1, e.what()));
        return false;
    }
    // Also reached when the table holds no item at all, so true does not mean that rows were read.
    return true;
}

}  // namespace client
