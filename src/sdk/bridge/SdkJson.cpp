#include "sdk/bridge/SdkJson.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace client::OrbSdk {

bool SdkJsonValue::IsInt32() const {
    if (kind() != Kind::Int) return false;
    const std::int64_t n = std::get<std::int64_t>(v_);
    return n >= INT32_MIN && n <= INT32_MAX;
}

std::int64_t SdkJsonValue::AsLong() const {
    if (kind() == Kind::Int) return std::get<std::int64_t>(v_);
    if (kind() == Kind::Double) return static_cast<std::int64_t>(std::get<double>(v_));
    return 0;
}

double SdkJsonValue::AsDouble() const {
    if (kind() == Kind::Double) return std::get<double>(v_);
    if (kind() == Kind::Int) return static_cast<double>(std::get<std::int64_t>(v_));
    return 0;
}

std::string SdkJsonValue::AsText() const {
    switch (kind()) {
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Bool: return std::get<bool>(v_) ? "true" : "false";
        case Kind::Int: return std::to_string(std::get<std::int64_t>(v_));
        case Kind::Double: {
            char buf[32];
            auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(v_));
            return std::string(buf, r.ptr);
        }
        default: return "";
    }
}

const SdkJsonTable* SdkJsonValue::AsTable() const {
    return kind() == Kind::Table ? std::get<std::shared_ptr<SdkJsonTable>>(v_).get() : nullptr;
}

const SdkJsonList* SdkJsonValue::AsList() const {
    return kind() == Kind::List ? std::get<std::shared_ptr<SdkJsonList>>(v_).get() : nullptr;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view t) : t_(t) {}

    std::optional<SdkJsonValue> Document() {
        auto v = Value(0);
        Skip();
        if (!v || i_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    static constexpr int kMaxDepth = 64;

    void Skip() {
        while (i_ < t_.size() && (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r')) ++i_;
    }
    bool Eat(char c) {
        Skip();
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }

    std::optional<SdkJsonValue> Value(int depth) {
        if (depth > kMaxDepth) return std::nullopt;
        Skip();
        if (i_ >= t_.size()) return std::nullopt;
        const char c = t_[i_];
        if (c == '{') return Object(depth);
        if (c == '[') return Array(depth);
        if (c == '"') {
            auto s = String();
            if (!s) return std::nullopt;
            return SdkJsonValue(std::move(*s));
        }
        if (Word("true")) return SdkJsonValue(true);
        if (Word("false")) return SdkJsonValue(false);
        if (Word("null")) return SdkJsonValue();
        return Number();
    }

    std::optional<SdkJsonValue> Object(int depth) {
        ++i_;
        SdkJsonTable table;
        if (Eat('}')) return SdkJsonValue(std::move(table));
        do {
            Skip();
            if (i_ >= t_.size() || t_[i_] != '"') return std::nullopt;
            auto key = String();
            if (!key || !Eat(':')) return std::nullopt;
            auto v = Value(depth + 1);
            if (!v) return std::nullopt;
            table[*key] = std::move(*v);
        } while (Eat(','));
        if (!Eat('}')) return std::nullopt;
        return SdkJsonValue(std::move(table));
    }

    std::optional<SdkJsonValue> Array(int depth) {
        ++i_;
        SdkJsonList list;
        if (Eat(']')) return SdkJsonValue(std::move(list));
        do {
            auto v = Value(depth + 1);
            if (!v) return std::nullopt;
            list.push_back(std::move(*v));
        } while (Eat(','));
        if (!Eat(']')) return std::nullopt;
        return SdkJsonValue(std::move(list));
    }

    std::optional<std::string> String() {
        ++i_;
        std::string out;
        while (i_ < t_.size()) {
            const char c = t_[i_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) return std::nullopt;
            const char e = t_[i_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (i_ + 4 > t_.size()) return std::nullopt;
                    const std::string_view hex = t_.substr(i_, 4);
                    if (!std::all_of(hex.begin(), hex.end(), [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); }))
                        return std::nullopt;
                    out += "&#x";
                    out += hex;
                    out += ';';
                    i_ += 4;
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<SdkJsonValue> Number() {
        const size_t start = i_;
        if (i_ < t_.size() && t_[i_] == '-') ++i_;
        size_t digits = i_;
        while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
        if (i_ == digits) return std::nullopt;
        bool fraction = false;
        if (i_ < t_.size() && t_[i_] == '.') {
            fraction = true;
            ++i_;
            digits = i_;
            while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
            if (i_ == digits) return std::nullopt;
        }
        if (i_ < t_.size() && (t_[i_] == 'e' || t_[i_] == 'E')) {
            fraction = true;
            ++i_;
            if (i_ < t_.size() && (t_[i_] == '+' || t_[i_] == '-')) ++i_;
            digits = i_;
            while (i_ < t_.size() && std::isdigit(static_cast<unsigned char>(t_[i_]))) ++i_;
            if (i_ == digits) return std::nullopt;
        }
        const std::string text(t_.substr(start, i_ - start));
        if (fraction) return SdkJsonValue(std::strtod(text.c_str(), nullptr));
        std::int64_t n = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), n);
        if (r.ec != std::errc()) return SdkJsonValue(std::strtod(text.c_str(), nullptr));
        return SdkJsonValue(n);
    }

    std::string_view t_;
    size_t i_ = 0;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

std::optional<SdkJsonValue> DecodeSdkJson(std::string_view text) {
    return Parser(text).Document();
}

bool IsSecretKey(std::string_view key) {
    const std::string k = Lower(key);
    for (const char* w : {"token", "sign", "password", "passwd", "secret"})
        if (k.find(w) != std::string::npos) return true;
    return false;
}

std::string MaskSecrets(std::string_view text) {
    std::string out;
    size_t i = 0;
    // The end of the JSON string that starts at `from` (its closing quote), or npos.
    auto stringEnd = [&](size_t from) {
        for (size_t j = from + 1; j < text.size(); ++j) {
            if (text[j] == '\\') ++j;
            else if (text[j] == '"')
                return j;
        }
        return std::string_view::npos;
    };
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        const size_t end = stringEnd(i);
        if (end == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        const std::string_view key = text.substr(i + 1, end - i - 1);
        out += text.substr(i, end - i + 1);
        i = end + 1;
        size_t j = i;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        if (j >= text.size() || text[j] != ':' || !IsSecretKey(key)) continue;
        ++j;
        while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
        out += text.substr(i, j - i);
        // The value: a string, or a bare value up to the next separator.
        size_t vend;
        if (j < text.size() && text[j] == '"') {
            vend = stringEnd(j);
            vend = vend == std::string_view::npos ? text.size() : vend + 1;
        } else {
            vend = j;
            while (vend < text.size() && text[vend] != ',' && text[vend] != '}' && text[vend] != ']') ++vend;
        }
        out += "\"***\"";
        i = vend;
    }
    return out;
}

}  // namespace client::OrbSdk
