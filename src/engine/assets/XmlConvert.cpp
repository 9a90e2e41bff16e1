#include "engine/assets/XmlConvert.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine::XmlConvert {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    size_t b = 0;
    size_t e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    return text.substr(b, e - b);
}

namespace {

// Splits "[sign]digits" into its sign and magnitude; Malformed unless the
// rest is one or more decimal digits.
NumberStatus ParseMagnitude(std::string_view text, bool& negative, std::uint64_t& magnitude) {
    std::string_view t = TrimBlanks(text);
    negative = false;
    if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    if (t.empty()) return NumberStatus::Malformed;
    std::uint64_t v = 0;
    bool overflow = false;
    for (char c : t) {
        if (c < '0' || c > '9') return NumberStatus::Malformed;
        unsigned d = static_cast<unsigned>(c - '0');
        if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
        if (!overflow) v = v * 10 + d;
    }
    if (overflow) return NumberStatus::OutOfRange;
    magnitude = v;
    return NumberStatus::Ok;
}

// Checks the decimal-number form and returns the text without blanks and
// without a leading '+', ready for from_chars.
bool IsDecimalNumber(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

template <class F>
NumberStatus ParseReal(std::string_view text, F& out, bool allowSpecial) {
    std::string_view t = TrimBlanks(text);
    if (allowSpecial) {
        if (t == "INF") {
            out = std::numeric_limits<F>::infinity();
            return NumberStatus::Ok;
        }
        if (t == "-INF") {
            out = -std::numeric_limits<F>::infinity();
            return NumberStatus::Ok;
        }
        if (t == "NaN") {
            out = std::numeric_limits<F>::quiet_NaN();
            return NumberStatus::Ok;
        }
    }
    if (!IsDecimalNumber(t)) return NumberStatus::Malformed;
    if (t[0] == '+') t.remove_prefix(1);
    F v{};
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (ec == std::errc() && ptr == t.data() + t.size()) {
        out = v;
        return NumberStatus::Ok;
    }
    if (ec != std::errc::result_out_of_range) return NumberStatus::Malformed;
    // Out of range is either too large (an error) or too small: that rounds
    // to zero or a denormal, as every decimal reader does. strtof/strtod give
    // the correctly rounded small value.
    std::string copy(t);
    F v2;
    if constexpr (std::is_same_v<F, float>)
        v2 = std::strtof(copy.c_str(), nullptr);
    else
        v2 = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v2)) return NumberStatus::OutOfRange;
    out = v2;
    return NumberStatus::Ok;
}

}  // namespace

NumberStatus ParseInt64(std::string_view text, std::int64_t& out) {
    bool negative = false;
    std::uint64_t m = 0;
    auto st = ParseMagnitude(text, negative, m);
    if (st != NumberStatus::Ok) return st;
    constexpr std::uint64_t kMaxPos = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (m > kMaxPos + 1) return NumberStatus::OutOfRange;
        out = m == kMaxPos + 1 ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(m);
    } else {
        if (m > kMaxPos) return NumberStatus::OutOfRange;
        out = static_cast<std::int64_t>(m);
    }
    return NumberStatus::Ok;
}

NumberStatus ParseUInt64(std::string_view text, std::uint64_t& out) {
    bool negative = false;
    std::uint64_t m = 0;
    auto st = ParseMagnitude(text, negative, m);
    if (st != NumberStatus::Ok) return st;
    if (negative && m != 0) return NumberStatus::OutOfRange;
    out = m;
    return NumberStatus::Ok;
}

NumberStatus ParseDouble(std::string_view text, double& out, bool allowSpecial) {
    return ParseReal(text, out, allowSpecial);
}

NumberStatus ParseFloat(std::string_view text, float& out, bool allowSpecial) {
    return ParseReal(text, out, allowSpecial);
}

namespace {

template <class F>
std::string RealText(F value) {
    // The XML Schema spellings, which the readers above accept back.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return fmt::format("{}", value);
}

}  // namespace

std::string ToText(float value) {
    return RealText(value);
}
std::string ToText(double value) {
    return RealText(value);
}

std::string ToGeneralText(float value, int digits) {
    if (!std::isfinite(value)) return RealText(value);
    // fmt formats without the locale, so the point is always '.'.
    return fmt::format("{:.{}g}", value, digits < 1 ? 1 : digits);
}

}  // namespace engine::XmlConvert
