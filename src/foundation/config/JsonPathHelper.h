#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "foundation/Error.h"

namespace client {

// Reads optional members of JSON objects with defaults, checks required
// members, and turns vectors and lists into JSON text and back.
class JsonPathHelper {
public:
    using Json = nlohmann::ordered_json;

    // Parses JSON text. Member names and strings may also be written in
    // single quotes ({'x':1}), as configuration texts and Vector3ToJson
    // write them. Throws client::Error for text that is not JSON either way.
    static Json Parse(std::string_view text);

    // The member's text form: a string as it stands, a number as its decimal
    // text; so the string "5" and the number 5 read alike.
    static std::string TextForm(const Json& value);

    // The member converted from its text form, or the default when the
    // object has no such member. A text that is not a number (or does not
    // fit) throws CfgValueError naming the key. Throws client::Error when
    // `obj` is not an object.
    static std::int32_t TryGetValue(const Json& obj, const std::string& key, std::int32_t def);
    static float TryGetValue(const Json& obj, const std::string& key, float def);
    static std::string TryGetValue(const Json& obj, const std::string& key, const std::string& def);
    static std::string TryGetValue(const Json& obj, const std::string& key, const char* def) {
        return TryGetValue(obj, key, std::string(def));
    }

    // True when the object has every key; false for an empty list.
    static bool ContainsKeys(const Json& obj, std::span<const std::string> keys);
    // As ContainsKeys; `missing` receives the missing keys, each followed by
    // ", " unless it is the last key of the list.
    static bool CheckKeys(const Json& obj, std::span<const std::string> keys, std::string& missing);

    // Members "x", "y", "z" as floats (0 when missing); zero for no object.
    static engine::Vector3 ToVector3(const Json* obj);
    // Zero for an absent or empty text; reads Vector3ToJson's text back.
    static engine::Vector3 ParseVector3Json(std::optional<std::string_view> text);
    // "{'x':1,'y':2.5,'z':-3}": single-quoted names, numbers with up to
    // seven significant digits. Read back by ParseVector3Json (and Parse).
    static std::string Vector3ToJson(float x, float y, float z);
    static std::string Vector2ToJson(float x, float y);

    // The text read as a JSON array of T (int32, int64, float, double, bool
    // or text); an empty list for an absent or empty text. Throws
    // client::Error for a text that is not such an array.
    template <class T>
    static std::vector<T> ToList(std::optional<std::string_view> text) {
        std::vector<T> out;
        if (!text || text->empty()) return out;
        Json j = Parse(*text);
        if (!j.is_array()) throw Error("JSON text is not an array");
        out.reserve(j.size());
        for (const auto& e : j) out.push_back(Element<T>(e));
        return out;
    }

    template <class T>
    static std::string ListToJson(const std::vector<T>& list) {
        Json j = Json::array();
        for (const auto& e : list) j.push_back(e);
        return j.dump();
    }

private:
    static const Json* Member(const Json& obj, const std::string& key);
    static std::int64_t WholeNumber(const Json& e, std::int64_t lo, std::int64_t hi);

    template <class T>
    static T Element(const Json& e) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!e.is_boolean()) throw Error("JSON array element is not a boolean");
            return e.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(
                WholeNumber(e, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!e.is_number()) throw Error("JSON array element is not a number");
            double d = e.get<double>();
            if (std::is_same_v<T, float> && std::isfinite(d) &&
                std::fabs(d) > std::numeric_limits<float>::max())
                throw Error("JSON array element is out of range for float");
            return static_cast<T>(d);
        } else {
            if (!e.is_string()) throw Error("JSON array element is not a string");
            return e.get<std::string>();
        }
    }
};

}  // namespace client
