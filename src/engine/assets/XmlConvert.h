#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Strict conversions of attribute and configuration texts to numbers. Every
// parse tells apart a malformed text from a well-formed number that does not
// fit the target type, so that callers can report either exactly.
namespace XmlConvert {

enum class NumberStatus { Ok, Malformed, OutOfRange };

// Blanks accepted around a number: space, tab, CR, LF, VT, FF.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// A decimal integer: blanks around it, an optional leading sign, one or more
// decimal digits. "-0" is accepted for unsigned types.
NumberStatus ParseInt64(std::string_view text, std::int64_t& out);
NumberStatus ParseUInt64(std::string_view text, std::uint64_t& out);

// A decimal number: blanks around it, an optional sign, digits with an
// optional point (".5" and "5." included) and an optional exponent. With
// `allowSpecial` the texts "INF", "-INF" and "NaN" are accepted as well (the
// XML Schema forms). A value too large for the type is OutOfRange; a value
// too small becomes the nearest representable value (0 or a denormal).
NumberStatus ParseDouble(std::string_view text, double& out, bool allowSpecial = false);
NumberStatus ParseFloat(std::string_view text, float& out, bool allowSpecial = false);

// Any integer type, range-checked.
template <class T>
NumberStatus ParseInteger(std::string_view text, T& out) {
    if constexpr (std::is_signed_v<T>) {
        std::int64_t v = 0;
        auto st = ParseInt64(text, v);
        if (st != NumberStatus::Ok) return st;
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return NumberStatus::OutOfRange;
        out = static_cast<T>(v);
    } else {
        std::uint64_t v = 0;
        auto st = ParseUInt64(text, v);
        if (st != NumberStatus::Ok) return st;
        if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return NumberStatus::OutOfRange;
        out = static_cast<T>(v);
    }
    return NumberStatus::Ok;
}

// Shortest text that reads back as the same value ("1.5", "2", "0.1");
// infinities and NaN as "INF", "-INF" and "NaN".
std::string ToText(float value);
std::string ToText(double value);

// General notation with at most `digits` significant digits and '.' as the
// point ("0.3", "1.234568", "1e+07"); the readers above take it back.
// Infinities and NaN as ToText spells them.
std::string ToGeneralText(float value, int digits = 7);

}  // namespace XmlConvert

}  // namespace engine
