#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/XmlConvert.h"
#include "foundation/config/CfgMacros.h"

namespace client {

// One member of an enumeration as the configuration tables name it.
struct CfgEnumEntry {
    std::string_view name;
    std::int64_t value;
};

// Declares the name table of an enumeration, beside the enumeration and in
// its namespace: CFG_ENUM(DeadRoteType, None, RoteX, RoteZ). The numbers come
// from the enumeration itself.
#define CFG_ENUM_ENTRY(E, m) ::client::CfgEnumEntry{#m, static_cast<std::int64_t>(E::m)},
#define CFG_ENUM(E, ...)                                                                                \
    inline std::span<const ::client::CfgEnumEntry> CfgEnumEntries(E) {                                  \
        static const ::client::CfgEnumEntry entries[] = {CFG_FOR_EACH(CFG_ENUM_ENTRY, E, __VA_ARGS__)}; \
        return entries;                                                                                 \
    }

template <class E>
concept CfgNamedEnum = std::is_enum_v<E> && requires(E e) {
    { CfgEnumEntries(e) } -> std::convertible_to<std::span<const CfgEnumEntry>>;
};

// The member whose name equals the text exactly (case-sensitive); with
// `allowNumber` also the member whose number a 32-bit decimal text gives.
// Nothing for any other text.
inline std::optional<std::int64_t> CfgEnumParseValue(std::span<const CfgEnumEntry> entries,
                                                     std::string_view text, bool allowNumber) {
    for (const auto& e : entries)
        if (e.name == text) return e.value;
    if (allowNumber) {
        std::int32_t n = 0;
        if (engine::XmlConvert::ParseInteger(text, n) == engine::XmlConvert::NumberStatus::Ok) {
            for (const auto& e : entries)
                if (e.value == n) return e.value;
        }
    }
    return std::nullopt;
}

template <CfgNamedEnum E>
std::optional<E> CfgEnumParse(std::string_view text, bool allowNumber = true) {
    auto v = CfgEnumParseValue(CfgEnumEntries(E{}), text, allowNumber);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

// The member's name, or its number as text when it has none.
template <CfgNamedEnum E>
std::string CfgEnumName(E value) {
    for (const auto& e : CfgEnumEntries(E{}))
        if (e.value == static_cast<std::int64_t>(value)) return std::string(e.name);
    return std::to_string(static_cast<std::int64_t>(value));
}

}  // namespace client
