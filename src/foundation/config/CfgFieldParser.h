#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Value.h"
#include "foundation/config/CfgEnum.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/CfgMacros.h"

namespace client {

// The column types the field parser converts, in the order of its converter table.
enum class CfgFieldType {
    Int64,
    UInt64,
    Int32,
    UInt32,
    Int16,
    UInt16,
    UInt8,
    Int8,
    Float,
    Double,
    Bool,
    String,
    Enum
};

// A converted value of one of the twelve converter types.
using CfgValue = std::variant<std::int64_t, std::uint64_t, std::int32_t, std::uint32_t, std::int16_t,
                              std::uint16_t, std::uint8_t, std::int8_t, float, double, bool, std::string>;

template <class F>
constexpr CfgFieldType CfgFieldTypeOf() {
    if constexpr (std::is_same_v<F, std::int64_t>)
        return CfgFieldType::Int64;
    else if constexpr (std::is_same_v<F, std::uint64_t>)
        return CfgFieldType::UInt64;
    else if constexpr (std::is_same_v<F, std::int32_t>)
        return CfgFieldType::Int32;
    else if constexpr (std::is_same_v<F, std::uint32_t>)
        return CfgFieldType::UInt32;
    else if constexpr (std::is_same_v<F, std::int16_t>)
        return CfgFieldType::Int16;
    else if constexpr (std::is_same_v<F, std::uint16_t>)
        return CfgFieldType::UInt16;
    else if constexpr (std::is_same_v<F, std::uint8_t>)
        return CfgFieldType::UInt8;
    else if constexpr (std::is_same_v<F, std::int8_t>)
        return CfgFieldType::Int8;
    else if constexpr (std::is_same_v<F, float>)
        return CfgFieldType::Float;
    else if constexpr (std::is_same_v<F, double>)
        return CfgFieldType::Double;
    else if constexpr (std::is_same_v<F, bool>)
        return CfgFieldType::Bool;
    else if constexpr (std::is_same_v<F, std::string>)
        return CfgFieldType::String;
    else if constexpr (CfgNamedEnum<F>)
        return CfgFieldType::Enum;
    else
        static_assert(sizeof(F) == 0, "a configuration column must be a number, bool, text or named enum");
}

// One public column of a row type: its name, its type and where it lives in
// an object of the declaring type. Declared through CFG_FIELDS.
struct CfgFieldInfo {
    std::string_view name;
    CfgFieldType type;
    void* (*address)(void* object);
    // Enumerations only: the member names and how to store a member's number.
    std::span<const CfgEnumEntry> enumEntries;
    void (*setEnum)(void* field, std::int64_t value) = nullptr;

    template <class T, auto Member>
    static CfgFieldInfo Make(std::string_view name) {
        using F = std::remove_cvref_t<decltype(std::declval<T&>().*Member)>;
        CfgFieldInfo f{name,
                       CfgFieldTypeOf<F>(),
                       [](void* o) -> void* { return &(static_cast<T*>(o)->*Member); },
                       {},
                       nullptr};
        if constexpr (std::is_enum_v<F>) {
            f.enumEntries = CfgEnumEntries(F{});
            f.setEnum = [](void* p, std::int64_t v) { *static_cast<F*>(p) = static_cast<F>(v); };
        }
        return f;
    }
};

// The columns of one row type, in declaration order.
class CfgFieldTable {
public:
    CfgFieldTable(std::initializer_list<CfgFieldInfo> fields) : fields_(fields) {}
    const CfgFieldInfo* Find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<CfgFieldInfo>& fields() const { return fields_; }

private:
    std::vector<CfgFieldInfo> fields_;
};

#define CFG_FIELD_ENTRY(T, m) ::client::CfgFieldInfo::Make<T, &T::m>(#m),

// Declares the columns of a record type, named exactly as their members:
//   struct special_net { float bomb = 0; float black = 0; CFG_FIELDS(special_net, bomb, black) };
// Members of other types (lists, vectors, JSON) are simply not listed.
#define CFG_FIELDS(T, ...)                                                                         \
    static const ::client::CfgFieldTable& FieldTable() {                                           \
        static const ::client::CfgFieldTable table{CFG_FOR_EACH(CFG_FIELD_ENTRY, T, __VA_ARGS__)}; \
        return table;                                                                              \
    }

// The same for a row type derived from ConfigItem: also tells the base which
// table belongs to the most derived type.
#define CFG_ITEM_FIELDS(T, ...)                              \
    CFG_FIELDS(T, __VA_ARGS__)                               \
    const ::client::CfgFieldTable& Fields() const override { \
        return FieldTable();                                 \
    }                                                        \
    void* MostDerived() override {                           \
        return this;                                         \
    }

// Fills record columns from texts by column name.
class CfgFieldParser {
public:
    enum class ParseResult { OK = 0, FieldNotExist = 1, InvalidEnum = 2, FormatError = 3 };

    using FieldConverter = std::function<CfgValue(std::optional<std::string_view> text)>;
    template <class T>
    using Converter = std::function<T(std::string_view text)>;

    // The message of the last format error; set only on a format error.
    static std::string LastError;

    // The converter table, built on first use, one entry per type except Enum.
    static const std::map<CfgFieldType, FieldConverter>& Converters();

    // Applies every attribute of the element whose name is a column of the
    // table. A malformed value stops the row with FormatError and LastError
    // set; a value out of its column's range throws CfgValueError (naming the
    // column) for the table to handle.
    static ParseResult Parse(pugi::xml_node row, void* object, const CfgFieldTable& fields);
    // The same for name-value pairs; enumerations accept member names only.
    static ParseResult Parse(const std::map<std::string, std::string>& values, void* object,
                             const CfgFieldTable& fields);

    // Sets one column from text. Throws CfgValueError (malformed or out of range).
    static void ParseField(const CfgFieldInfo& field, void* object, std::optional<std::string_view> text);
    template <class T>
    static void ParseField(std::string_view fieldName, T& object, std::optional<std::string_view> text) {
        if (const auto* f = T::FieldTable().Find(fieldName)) ParseField(*f, &object, text);
    }

    template <class T>
    static FieldConverter MakeConverter(Converter<T> converter) {
        return [converter](std::optional<std::string_view> text) -> CfgValue {
            if (!text || text->empty()) return T{};
            return converter(*text);
        };
    }

    // The converter of T applied to the value's text form; nothing for no value.
    template <class T>
    static std::optional<T> ConvertTo(const engine::Value* value) {
        if (!value || value->IsNil()) return std::nullopt;
        std::string text = value->ToString();
        return std::get<T>(Converters().at(CfgFieldTypeOf<T>())(std::string_view(text)));
    }
    template <class T>
    static std::optional<T> GetArg(size_t index, const engine::ValueList& args) {
        if (index >= args.size()) return std::nullopt;
        return ConvertTo<T>(&args[index]);
    }

    static bool ParseBool(std::optional<std::string_view> text);
    static std::string ParseString(std::optional<std::string_view> text);

private:
    enum class EnumNames { NamesAndNumbers, NamesOnly };
    static ParseResult ApplyOne(const CfgFieldInfo& field, void* object, std::string_view name,
                                std::string_view text, EnumNames enums);
};

}  // namespace client
