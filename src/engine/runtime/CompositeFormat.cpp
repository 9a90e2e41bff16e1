#include "engine/runtime/CompositeFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

std::string CustomPattern(double d, std::string_view pat) {
    size_t dot = pat.find('.');
    std::string_view intPat = pat.substr(0, dot);
    std::string_view fracPat = dot == std::string_view::npos ? std::string_view{} : pat.substr(dot + 1);
    int minFrac = 0, maxFrac = 0;
    for (char c : fracPat) {
        if (c == '0') ++minFrac, ++maxFrac;
        else if (c == '#') ++maxFrac;
    }
    int minInt = 0;
    bool group = false;
    for (char c : intPat) {
        if (c == '0') ++minInt;
        else if (c == ',') group = true;
    }
    bool neg = d < 0;
    double r = RoundAway(std::fabs(d), maxFrac);
    std::string s = Fixed(r, maxFrac);
    std::string ip = s.substr(0, s.find('.'));
    std::string fp = maxFrac > 0 ? s.substr(s.find('.') + 1) : "";
    while (static_cast<int>(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (ip == "0" && minInt == 0) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(ip.begin(), '0');
    if (group) ip = GroupThousands(ip);
    std::string out = ip;
    if (!fp.empty()) out += "." + fp;
    if (out.empty()) out = "0";
    bool zero = r == 0;
    return (neg && !zero ? "-" : "") + out;
}

}  // namespace

std::string FormatValue(const Value& v, std::string_view spec) {
    if (spec.empty() || !v.IsNumber()) return v.ToString();
    char kind = spec[0];
    std::string_view digits = spec.substr(1);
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
                unsigned long long u = v.kind() == Value::Kind::Int
                                           ? static_cast<unsigned long long>(static_cast<std::uint32_t>(v.AsInt()))
                                           : static_cast<unsigned long long>(v.AsLong());
                std::snprintf(buf, sizeof buf, kind == 'X' ? "%llX" : "%llx", u);
                std::string s = buf;
                while (static_cast<int>(s.size()) < prec) s.insert(s.begin(), '0');
                return s;
            }
            case 'F':
            case 'f': return CustomPattern(v.AsNumber(), prec <= 0 ? (prec == 0 ? "0" : "0.00")
                                                                   : "0." + std::string(prec, '0'));
            case 'N':
            case 'n': {
                int p = prec < 0 ? 2 : prec;
                return CustomPattern(v.AsNumber(), p == 0 ? "#,0" : "#,0." + std::string(p, '0'));
            }
        }
    }
    if (spec.find_first_of("0#") != std::string_view::npos) return CustomPattern(v.AsNumber(), spec);
    return std::string(spec);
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
        std::string_view spec = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        size_t comma = head.find(',');
        std::string idxText(head.substr(0, comma));
        if (idxText.empty() || idxText.find_first_not_of("0123456789 ") != std::string::npos)
            throw FormatError("Input string was not in a correct format.");
        size_t idx = std::strtoul(idxText.c_str(), nullptr, 10);
        if (idx >= args.size())
            throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of "
                              "the argument list.");
        std::string text = FormatValue(args[idx], spec);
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
