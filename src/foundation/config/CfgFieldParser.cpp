#include "foundation/config/CfgFieldParser.h"

#include "engine/assets/XmlConvert.h"
#include "engine/runtime/CompositeFormat.h"

namespace client {

namespace {

using engine::XmlConvert::NumberStatus;

template <class T>
const char* TypeName() {
    if constexpr (std::is_same_v<T, std::int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return "uint64";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "int32";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "uint32";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "int16";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return "uint16";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "uint8";
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return "int8";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else
        return "double";
}

template <class T>
T ConvertNumber(std::string_view text) {
    T v{};
    NumberStatus st;
    if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>)
            st = engine::XmlConvert::ParseFloat(text, v);
        else
            st = engine::XmlConvert::ParseDouble(text, v);
        if (st == NumberStatus::Malformed)
            throw CfgValueError(CfgValueError::Reason::Malformed, "not a decimal number");
    } else {
        st = engine::XmlConvert::ParseInteger(text, v);
        if (st == NumberStatus::Malformed)
            throw CfgValueError(CfgValueError::Reason::Malformed, "not a decimal integer");
    }
    if (st == NumberStatus::OutOfRange)
        throw CfgValueError(CfgValueError::Reason::OutOfRange,
                            std::string("out of range for ") + TypeName<T>());
    return v;
}

template <class T>
void Store(void* field, const CfgValue& v) {
    *static_cast<T*>(field) = std::get<T>(v);
}

void StoreValue(CfgFieldType type, void* field, const CfgValue& v) {
    switch (type) {
        case CfgFieldType::Int64:
            return Store<std::int64_t>(field, v);
        case CfgFieldType::UInt64:
            return Store<std::uint64_t>(field, v);
        case CfgFieldType::Int32:
            return Store<std::int32_t>(field, v);
        case CfgFieldType::UInt32:
            return Store<std::uint32_t>(field, v);
        case CfgFieldType::Int16:
            return Store<std::int16_t>(field, v);
        case CfgFieldType::UInt16:
            return Store<std::uint16_t>(field, v);
        case CfgFieldType::UInt8:
            return Store<std::uint8_t>(field, v);
        case CfgFieldType::Int8:
            return Store<std::int8_t>(field, v);
        case CfgFieldType::Float:
            return Store<float>(field, v);
        case CfgFieldType::Double:
            return Store<double>(field, v);
        case CfgFieldType::Bool:
            return Store<bool>(field, v);
        case CfgFieldType::String:
            return Store<std::string>(field, v);
        case CfgFieldType::Enum:
            return;
    }
}

}  // namespace

std::string CfgFieldParser::LastError;

bool CfgFieldParser::ParseBool(std::optional<std::string_view> text) {
    return text && *text == "1";
}

std::string CfgFieldParser::ParseString(std::optional<std::string_view> text) {
    return text ? std::string(*text) : std::string();
}

const std::map<CfgFieldType, CfgFieldParser::FieldConverter>& CfgFieldParser::Converters() {
    static const std::map<CfgFieldType, FieldConverter> converters = [] {
        std::map<CfgFieldType, FieldConverter> m;
        m.emplace(CfgFieldType::Int64, MakeConverter<std::int64_t>(ConvertNumber<std::int64_t>));
        m.emplace(CfgFieldType::UInt64, MakeConverter<std::uint64_t>(ConvertNumber<std::uint64_t>));
        m.emplace(CfgFieldType::Int32, MakeConverter<std::int32_t>(ConvertNumber<std::int32_t>));
        m.emplace(CfgFieldType::UInt32, MakeConverter<std::uint32_t>(ConvertNumber<std::uint32_t>));
        m.emplace(CfgFieldType::Int16, MakeConverter<std::int16_t>(ConvertNumber<std::int16_t>));
        m.emplace(CfgFieldType::UInt16, MakeConverter<std::uint16_t>(ConvertNumber<std::uint16_t>));
        m.emplace(CfgFieldType::UInt8, MakeConverter<std::uint8_t>(ConvertNumber<std::uint8_t>));
        m.emplace(CfgFieldType::Int8, MakeConverter<std::int8_t>(ConvertNumber<std::int8_t>));
        m.emplace(CfgFieldType::Float, MakeConverter<float>(ConvertNumber<float>));
        m.emplace(CfgFieldType::Double, MakeConverter<double>(ConvertNumber<double>));
        m.emplace(CfgFieldType::Bool,
                  [](std::optional<std::string_view> t) -> CfgValue { return ParseBool(t); });
        m.emplace(CfgFieldType::String,
                  [](std::optional<std::string_view> t) -> CfgValue { return ParseString(t); });
        return m;
    }();
    return converters;
}

void CfgFieldParser::ParseField(const CfgFieldInfo& field, void* object,
                                std::optional<std::string_view> text) {
    void* target = field.address(object);
    if (field.type == CfgFieldType::Enum) {
        if (!text || text->empty()) return;
        if (auto v = CfgEnumParseValue(field.enumEntries, *text, true)) field.setEnum(target, *v);
        return;
    }
    try {
        StoreValue(field.type, target, Converters().at(field.type)(text));
    } catch (const CfgValueError& e) {
        throw e.WithField(std::string(field.name), text ? std::string(*text) : std::string());
    }
}

CfgFieldParser::ParseResult CfgFieldParser::ApplyOne(const CfgFieldInfo& field, void* object,
                                                     std::string_view name, std::string_view text,
                                                     EnumNames enums) {
    void* target = field.address(object);
    if (field.type == CfgFieldType::Enum) {
        // An unknown member leaves the column as it is; that is not an error.
        if (text.empty()) return ParseResult::OK;
        if (auto v = CfgEnumParseValue(field.enumEntries, text, enums == EnumNames::NamesAndNumbers))
            field.setEnum(target, *v);
        return ParseResult::OK;
    }
    try {
        StoreValue(field.type, target, Converters().at(field.type)(text));
    } catch (const CfgValueError& e) {
        if (e.reason() == CfgValueError::Reason::OutOfRange)
            throw e.WithField(std::string(name), std::string(text));
        LastError = engine::Format("format error for field {0}, value is {1}, error message = {2}", name,
                                   text, e.description());
        return ParseResult::FormatError;
    }
    return ParseResult::OK;
}

CfgFieldParser::ParseResult CfgFieldParser::Parse(pugi::xml_node row, void* object,
                                                  const CfgFieldTable& fields) {
    for (auto a = row.first_attribute(); a; a = a.next_attribute()) {
        const CfgFieldInfo* f = fields.Find(a.name());
        if (!f) continue;
        auto r = ApplyOne(*f, object, a.name(), a.value(), EnumNames::NamesAndNumbers);
        if (r != ParseResult::OK) return r;
    }
    return ParseResult::OK;
}

CfgFieldParser::ParseResult CfgFieldParser::Parse(const std::map<std::string, std::string>& values,
                                                  void* object, const CfgFieldTable& fields) {
    for (const auto& [name, text] : values) {
        const CfgFieldInfo* f = fields.Find(name);
        if (!f) continue;
        auto r = ApplyOne(*f, object, name, text, EnumNames::NamesOnly);
        if (r != ParseResult::OK) return r;
    }
    return ParseResult::OK;
}

}  // namespace client
