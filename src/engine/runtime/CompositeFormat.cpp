#include "engine/runtime/CompositeFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::string GroupThousands(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

std::string Fixed(double d, int decimals) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, d);
    return buf;
}

// Rounds half away from zero, as the number formats of the scripts' side expect.
double RoundAway(double d, int decimals) {
    double p = std::pow(10.0, decimals);
    double r = std::round(std::fabs(d) * p + 1e-9) / p;
    return d < 0 ? -r : r;
}

// Splits a custom pattern into its ';' sections (outside quotes and escapes).
std::vector<std::string_view> Sections(std::string_view pat) {
    std::vector<std::string_view> out;
    size_t start = 0;
    char quote = 0;
    for (size_t i = 0; i < pat.size(); ++i) {
        char c = pat[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            out.push_back(pat.substr(start, i - start));
            start = i + 1;
        }
    }
    out.push_back(pat.substr(start));
    return out;
}

// One section of a custom numeric pattern: '0' and '#' digit placeholders,
// '.' the decimal point, ',' between integer placeholders for thousands
// groups, '%' multiplies by 100 and shows itself; '...' and "..." quote
// literal text, '\\' escapes one character, anything else is copied. Digits
// beyond the integer placeholders go where the first one stands.
std::string FormatSection(double d, std::string_view pat, bool withSign) {
    struct Info {
        int minInt = 0, intPlaces = 0, minFrac = 0, maxFrac = 0, percents = 0;
        bool group = false, seenPoint = false;
    } info;
    {
        char quote = 0;
        int firstZero = -1, intIndex = 0;
        bool lastWasIntPlace = false, pendingComma = false;
        for (size_t i = 0; i < pat.size(); ++i) {
            char c = pat[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '\\') {
                ++i;
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c == '%') ++info.percents;
            if (c == '.' && !info.seenPoint) {
                info.seenPoint = true;
                continue;
            }
            if (c == '0' || c == '#') {
                if (info.seenPoint) {
                    ++info.maxFrac;
                    if (c == '0') info.minFrac = info.maxFrac;
                } else {
                    if (c == '0' && firstZero < 0) firstZero = intIndex;
                    ++intIndex;
                    if (pendingComma) info.group = true;
                    lastWasIntPlace = true;
                }
                pendingComma = false;
                continue;
            }
            if (c == ',' && !info.seenPoint && lastWasIntPlace) pendingComma = true;
        }
        info.intPlaces = intIndex;
        info.minInt = firstZero < 0 ? 0 : intIndex - firstZero;
    }

    for (int i = 0; i < info.percents; ++i) d *= 100.0;
    bool neg = d < 0;
    double r = RoundAway(std::fabs(d), info.maxFrac);
    std::string s = Fixed(r, info.maxFrac);
    std::string ip = s.substr(0, s.find('.'));
    std::string fp = info.maxFrac > 0 ? s.substr(s.find('.') + 1) : "";
    while (static_cast<int>(fp.size()) > info.minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (ip == "0") ip.clear();
    while (static_cast<int>(ip.size()) < info.minInt) ip.insert(ip.begin(), '0');
    if (info.group) ip = GroupThousands(ip);

    std::string out;
    if (withSign && neg && r != 0) out += '-';
    bool intDone = false, pointDone = false;
    size_t fracIndex = 0;
    char quote = 0;
    for (size_t i = 0; i < pat.size(); ++i) {
        char c = pat[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                out += c;
            continue;
        }
        if (c == '\\') {
            if (i + 1 < pat.size()) out += pat[++i];
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (c == '.' && !pointDone) {
            pointDone = true;
            if (!intDone) {
                intDone = true;
                out += ip;
            }
            if (!fp.empty()) out += '.';
            continue;
        }
        if (c == '0' || c == '#') {
            if (!pointDone) {
                if (!intDone) {
                    intDone = true;
                    out += ip;
                }
            } else if (fracIndex < fp.size()) {
                out += fp[fracIndex++];
            }
            continue;
        }
        if (c == ',' && !pointDone) continue;  // grouping marker
        out += c;
    }
    return out;
}

std::string CustomPattern(double d, std::string_view pat) {
    auto sections = Sections(pat);
    if (sections.size() == 1) return FormatSection(d, sections[0], true);
    bool zero = d == 0;
    if (zero && sections.size() >= 3 && !sections[2].empty()) return FormatSection(d, sections[2], false);
    if (d < 0 && !sections[1].empty()) return FormatSection(d, sections[1], false);
    return FormatSection(d, sections[0], true);
}

}  // namespace

std::string FormatValue(const Value& v, std::string_view format) {
    if (format.empty() || !v.IsNumber()) return v.ToString();
    char kind = format[0];
    std::string_view digits = format.substr(1);
    bool standard = (digits.empty() || digits.find_first_not_of("0123456789") == std::string_view::npos) &&
                    std::string_view("DdXxFfNn").find(kind) != std::string_view::npos;
    bool integral = v.kind() == Value::Kind::Int || v.kind() == Value::Kind::Long;
    if (standard) {
        int prec = digits.empty() ? -1 : std::atoi(std::string(digits).c_str());
        switch (kind) {
            case 'D':
            case 'd': {
                if (!integral) throw FormatError("Format specifier was invalid.");
                long long n = v.AsLong();
                std::string s = std::to_string(n < 0 ? -(unsigned long long)n : (unsigned long long)n);
                while (static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
                return (n < 0 ? "-" : "") + s;
            }
            case 'X':
            case 'x': {
                if (!integral) throw FormatError("Format specifier was invalid.");
                char buf[32];
                unsigned long long u =
                    v.kind() == Value::Kind::Int
                        ? static_cast<unsigned long long>(static_cast<std::uint32_t>(v.AsInt()))
                        : static_cast<unsigned long long>(v.AsLong());
                std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", u);
                std::string s = buf;
                while (static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
                return s;
            }
            case 'F':
            case 'f':
                return CustomPattern(v.AsNumber(),
                                     prec <= 0 ? (prec == 0 ? "0" : "0.00") : "0." + std::string(prec, '0'));
            case 'N':
            case 'n': {
                int p = prec < 0 ? 2 : prec;
                return CustomPattern(v.AsNumber(), p == 0 ? "#,0" : "#,0." + std::string(p, '0'));
            }
        }
    }
    if (format.find_first_of("0#") != std::string_view::npos) return CustomPattern(v.AsNumber(), format);
    return std::string(format);
}

std::string FormatComposite(std::string_view f, const ValueList& args) {
    std::string out;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '}') {
            if (i + 1 < f.size() && f[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatError("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < f.size() && f[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        size_t close = f.find('}', i);
        if (close == std::string_view::npos) throw FormatError("Input string was not in a correct format.");
        std::string_view item = f.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view head = item.substr(0, colon);
        std::string_view format =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        size_t comma = head.find(',');
        std::string idxText(head.substr(0, comma));
        if (idxText.empty() || idxText.find_first_not_of("0123456789 ") != std::string::npos)
            throw FormatError("Input string was not in a correct format.");
        size_t idx = std::strtoul(idxText.c_str(), nullptr, 10);
        if (idx >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");
        std::string text = FormatValue(args[idx], format);
        if (comma != std::string_view::npos) {
            int align = std::atoi(std::string(head.substr(comma + 1)).c_str());
            size_t width = static_cast<size_t>(std::abs(align));
            if (text.size() < width) {
                std::string pad(width - text.size(), ' ');
                text = align < 0 ? text + pad : pad + text;
            }
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace engine
