/*
 * Parses JSON that may use single quotes and reads members out of it by way of their text form. A
 * typed read finds the member, turns it into text and converts that text, so quoted and bare
 * numbers share one path. Structural faults throw Error, and values that do not convert throw
 * CfgValueError with the key. No state is kept between calls.
 */
#include "foundation/config/JsonPathHelper.h"

#include <fmt/format.h>

#include "engine/assets/XmlConvert.h"
#include "engine/runtime/JsonReader.h"
#include "foundation/config/CfgError.h"

namespace client {

using engine::XmlConvert::NumberStatus;

namespace {

// Rewrites single-quoted strings as double-quoted ones; everything outside
// strings, and double-quoted strings, stay as they are.
std::string DoubleQuoted(std::string_view text) {
    // For example, {'a':'it\'s "x"'} becomes {"a":"it's \"x\""}.
    std::string out;
    out.reserve(text.size() + 8);
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '"') {
            // Copy a double-quoted string with its escapes.
            out += c;
            ++i;
            while (i < text.size() && text[i] != '"') {
                // The backslash and the character after it are copied together, so an escaped
                // quote does not end the string.
                if (text[i] == '\\' && i + 1 < text.size()) out += text[i++];
                out += text[i++];
            }
            if (i < text.size()) out += text[i++];
        } else if (c == '\'') {
            out += '"';
            ++i;
            while (i < text.size() && text[i] != '\'') {
                if (text[i] == '\\' && i + 1 < text.size()) {
                    // JSON has no escape for a single quote, so the backslash is dropped.
                    if (text[i + 1] == '\'') {
                        out += '\'';
                        i += 2;
                        continue;
                    }
                    out += text[i++];
                    out += text[i++];
                    continue;
                }
                // A bare double quote is ordinary text here but would end the rewritten string, so
                // it gains a backslash.
                if (text[i] == '"') out += '\\';
                out += text[i++];
            }
            out += '"';
            if (i < text.size()) ++i;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

}  // namespace

JsonPathHelper::Json JsonPathHelper::Parse(std::string_view text) {
    // Deep nesting is refused before parsing: writing the tree back as text
    // (TextForm) and walking it recurse.
    using engine::JsonReader;
    std::string why;
    // The text is tried unchanged first, so an apostrophe inside valid JSON is never taken for a
    // quote. The rewrite runs only after a failure, and only when the text holds a single quote.
    Json j = JsonReader::ParseOrdered(text, "JsonPathHelper", &why);
    if (!j.is_discarded()) return j;
    if (text.find('\'') != std::string_view::npos) {
        j = JsonReader::ParseOrdered(DoubleQuoted(text), "JsonPathHelper", &why);
        if (!j.is_discarded()) return j;
    }
    // By now both attempts have failed; the depth only decides which message is thrown.
    if (JsonReader::Depth(text) > JsonReader::kMaxDepth)
        throw Error("JSON nests deeper than " + std::to_string(JsonReader::kMaxDepth) +
                    " levels: " + std::string(text.substr(0, 200)));
    throw Error("not a JSON text: " + std::string(text.substr(0, 200)));
}

std::string JsonPathHelper::TextForm(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) {
        // is_number_integer is also true for unsigned values. Read as int64, 18446744073709551615
        // would come out as -1.
        if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
        return std::to_string(value.get<std::int64_t>());
    }
    if (value.is_number_float()) return fmt::format("{}", value.get<double>());
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    // A null member is present, so the string TryGetValue returns "" for it and not the default.
    if (value.is_null()) return "";
    return value.dump();
}

// The result points into `obj` and is valid only while that object lives unchanged. nullptr means
// the key is absent, not that its value is null.
const JsonPathHelper::Json* JsonPathHelper::Member(const Json& obj, const std::string& key) {
    if (!obj.is_object()) throw Error("JSON value is not an object (looking for \"" + key + "\")");
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Conversion from text lets a number too large for the type be refused instead of wrapped:
// 3000000000 throws as out of range.
std::int32_t JsonPathHelper::TryGetValue(const Json& obj, const std::string& key, std::int32_t def) {
    const Json* m = Member(obj, key);
    if (!m) return def;
    std::string text = TextForm(*m);
    std::int32_t v = 0;
    auto st = engine::XmlConvert::ParseInteger(text, v);
    if (st == NumberStatus::Malformed)
        throw CfgValueError(CfgValueError::Reason::Malformed, "not a decimal integer", key, text);
    if (st == NumberStatus::OutOfRange)
        throw CfgValueError(CfgValueError::Reason::OutOfRange, "out of range for int32", key, text);
    return v;
}

float JsonPathHelper::TryGetValue(const Json& obj, const std::string& key, float def) {
    const Json* m = Member(obj, key);
    if (!m) return def;
    std::string text = TextForm(*m);
    float v = 0;
    auto st = engine::XmlConvert::ParseFloat(text, v);
    if (st == NumberStatus::Malformed)
        throw CfgValueError(CfgValueError::Reason::Malformed, "not a decimal number", key, text);
    if (st == NumberStatus::OutOfRange)
        throw CfgValueError(CfgValueError::Reason::OutOfRange, "out of range for float", key, text);
    return v;
}

std::string JsonPathHelper::TryGetValue(const Json& obj, const std::string& key, const std::string& def) {
    const Json* m = Member(obj, key);
    return m ? TextForm(*m) : def;
}

bool JsonPathHelper::ContainsKeys(const Json& obj, std::span<const std::string> keys) {
    std::string missing;
    return CheckKeys(obj, keys, missing);
}

bool JsonPathHelper::CheckKeys(const Json& obj, std::span<const std::string> keys, std::string& missing) {
    missing.clear();
    // Returns before `obj` is looked at, so with no keys even a non-object does not throw.
    if (keys.empty()) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (Member(obj, keys[i])) continue;
        missing += keys[i];
        // The separator depends on the position in the list, not on what follows. For keys a, b,
        // c, an object with only b gives "a, c", and one with only c gives "a, b, ".
        if (i + 1 < keys.size()) missing += ", ";
    }
    return missing.empty();
}

engine::Vector3 JsonPathHelper::ToVector3(const Json* obj) {
    if (!obj) return engine::Vector3();
    // The 0.0f defaults select the float overload; a plain 0 would select the int32 one.
    return engine::Vector3(TryGetValue(*obj, "x", 0.0f), TryGetValue(*obj, "y", 0.0f),
                           TryGetValue(*obj, "z", 0.0f));
}

engine::Vector3 JsonPathHelper::ParseVector3Json(std::optional<std::string_view> text) {
    if (!text || text->empty()) return engine::Vector3();
    Json j = Parse(*text);
    return ToVector3(&j);
}

std::string JsonPathHelper::Vector3ToJson(float x, float y, float z) {
    // Doubled braces are fmt's escape for a literal brace. Seven digits can round a float:
    // 1234.5678 is written as 1234.568.
    return fmt::format("{{'x':{:.7g},'y':{:.7g},'z':{:.7g}}}", x, y, z);
}

std::string JsonPathHelper::Vector2ToJson(float x, float y) {
    return fmt::format("{{'x':{:.7g},'y':{:.7g}}}", x, y);
}

std::int64_t JsonPathHelper::WholeNumber(const Json& e, std::int64_t lo, std::int64_t hi) {
    if (e.is_number_unsigned()) {
        auto u = e.get<std::uint64_t>();
        // Compared as unsigned, before the cast, because a value above the int64 range would turn
        // negative and pass. `lo` needs no test, as ToList passes the type's minimum, which is not
        // above 0.
        if (u > static_cast<std::uint64_t>(hi)) throw Error("JSON array element is out of range");
        return static_cast<std::int64_t>(u);
    }
    if (e.is_number_integer()) {
        auto v = e.get<std::int64_t>();
        if (v < lo || v > hi) throw Error("JSON array element is out of range");
        return v;
    }
    // 1.0 also ends here, since the parser stores it as a float.
    throw Error("JSON array element is not a whole number");
}

}  // namespace client
