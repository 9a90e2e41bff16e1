/*
 * Converts event descriptions between JSON text and plain structs. ReadDescList walks the elements
 * and hands each "Params" object to ReadParams, while WriteDescList and ParamsToJson share
 * ParamsObject, so both write the same key form. Unknown names turn into None, whereas broken JSON
 * or a malformed parameter key fails the whole read.
 */
#include "fish/paths/PathEventJson.h"

#include "foundation/config/JsonPathHelper.h"

namespace client {

namespace {

using Json = JsonPathHelper::Json;

// Names match exactly; the count member never does.
template <class E>
E KindOf(std::string_view name) {
    for (const auto& e : CfgEnumEntries(E{}))
        if (e.value != static_cast<std::int64_t>(E::Cnt) && e.name == name) return static_cast<E>(e.value);
    return E::None;
}

Json ParamsObject(const std::vector<PathEventParam>& params) {
    Json j = Json::object();
    // Builds keys such as "Speed__Float". Two parameters of the same kind and type share a key, so
    // the later value replaces the earlier.
    for (const auto& p : params) j[CfgEnumName(p.kind) + "__" + CfgEnumName(p.valueType)] = p.value;
    return j;
}

// The returned nullopt converts to whichever optional the caller returns; error may be null.
std::nullopt_t Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::string PathEventDesc::KindName() const {
    return CfgEnumName(kind);
}

std::string PathEventDesc::ParamsToJson() const {
    return ParamsObject(params).dump();
}

std::optional<std::vector<PathEventParam>> PathEventJson::ReadParams(std::string_view text,
                                                                     std::string* error) {
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return Fail(error, "PathEventJson ReadParams: not a JSON text");
    if (!j.is_object()) return Fail(error, "PathEventJson ReadParams: not a JSON object");
    std::vector<PathEventParam> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        // Splits at the first "__": in "Speed__Float" it is at 5, and the type starts at 7.
        size_t sep = key.find("__");
        if (sep == std::string::npos)
            return Fail(error, "PathEventJson ReadParams: key \"" + key + "\" has no \"__\"");
        PathEventParam p;
        p.kind = KindOf<PathEventParamKind>(std::string_view(key).substr(0, sep));
        p.valueType = KindOf<PathEventValueType>(std::string_view(key).substr(sep + 2));
        p.value = JsonPathHelper::TextForm(it.value());
        out.push_back(std::move(p));
    }
    return out;
}

std::optional<std::vector<PathEventDesc>> PathEventJson::ReadDescList(std::string_view text,
                                                                      std::string* error) {
    if (text.empty()) text = "{}";
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return Fail(error, "PathEventJson ReadDescList: not a JSON text");
    std::vector<PathEventDesc> out;
    // A bare number, string or null is valid JSON with no elements, so it gives an empty list and
    // no error.
    if (!j.is_array() && !j.is_object()) return out;
    // For an object this visits the member values, so descriptions held under keys are read as
    // well.
    for (const Json& element : j) {
        if (!element.is_object()) continue;
        auto name = element.find("EventName");
        if (name == element.end()) continue;
        PathEventDesc d;
        d.kind = KindOf<PathEventDescKind>(JsonPathHelper::TextForm(*name));
        if (auto params = element.find("Params"); params != element.end()) {
            auto read = ReadParams(params->dump(), error);
            // One bad parameter key drops the whole list, including the descriptions already read.
            if (!read) return std::nullopt;
            d.params = std::move(*read);
        }
        out.push_back(std::move(d));
    }
    return out;
}

std::string PathEventJson::WriteDescList(const std::vector<PathEventDesc>& list) {
    Json j = Json::array();
    for (const auto& d : list) {
        Json e = Json::object();
        e["EventName"] = d.KindName();
        // Left out when empty; the reader takes a missing "Params" as no parameters.
        if (!d.params.empty()) e["Params"] = ParamsObject(d.params);
        j.push_back(std::move(e));
    }
    return j.dump();
}

}  // namespace client
