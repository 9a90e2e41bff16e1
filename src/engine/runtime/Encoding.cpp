#include "engine/runtime/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <stdexcept>

namespace engine {

namespace {

struct Entry {
    int codePage;
    const char* webName;
    const char* iconvName;
    const char* aliases;  // space-separated, lower case
};

const Entry kTable[] = {
    {65001, "utf-8", "UTF-8", "utf8 unicode-1-1-utf-8 unicode-2-0-utf-8 x-unicode20utf8"},
    // Like the platform we mirror, "gb2312" means the GBK superset (936).
    {936, "gb2312", "CP936", "gbk cp936 windows-936 x-gbk chinese csgb2312 gb_2312-80 iso-ir-58 euc-cn"},
    {54936, "gb18030", "GB18030", ""},
    {20936, "x-cp20936", "GB2312", ""},
    {950, "big5", "CP950", "cp950 big5-hkscs x-x-big5 csbig5 cn-big5"},
    {1200, "utf-16", "UTF-16LE", "unicode utf-16le ucs-2 iso-10646-ucs-2 unicodefeff"},
    {1201, "utf-16be", "UTF-16BE", "unicodefffe"},
    {12000, "utf-32", "UTF-32LE", "utf-32le"},
    {12001, "utf-32be", "UTF-32BE", ""},
    {20127, "us-ascii", "ASCII", "ascii us ansi_x3.4-1968 ansi_x3.4-1986 iso646-us cp367 ibm367 csascii"},
    {28591, "iso-8859-1", "ISO-8859-1", "latin1 l1 iso8859-1 iso_8859-1 cp819 ibm819"},
    {28592, "iso-8859-2", "ISO-8859-2", "latin2 l2 iso8859-2 iso_8859-2"},
    {1250, "windows-1250", "CP1250", "cp1250 x-cp1250"},
    {1251, "windows-1251", "CP1251", "cp1251 x-cp1251"},
    {1252, "windows-1252", "CP1252", "cp1252 x-ansi"},
    {932, "shift_jis", "CP932", "shift-jis sjis cp932 ms_kanji csshiftjis x-sjis"},
    {949, "ks_c_5601-1987", "CP949", "cp949 korean ks_c_5601 ksc5601 ks-c-5601"},
    {51949, "euc-kr", "EUC-KR", "cseuckr"},
    {51932, "euc-jp", "EUC-JP", "x-euc-jp cseucpkdfmtjapanese"},
    {50220, "iso-2022-jp", "ISO-2022-JP", "csiso2022jp"},
    {20866, "koi8-r", "KOI8-R", "koi koi8 koi8r cskoi8r"},
};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool HasAlias(const char* aliases, const std::string& name) {
    std::string_view list(aliases);
    size_t pos = 0;
    while (pos < list.size()) {
        size_t end = list.find(' ', pos);
        if (end == std::string_view::npos) end = list.size();
        if (list.substr(pos, end - pos) == name) return true;
        pos = end + 1;
    }
    return false;
}

class Converter {
public:
    Converter(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::invalid_argument("'" + (to == "UTF-8" ? from : to) +
                                        "' is not a supported encoding name.");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`; at an invalid or unconvertible sequence,
    // `onBad(pos)` appends its replacement to `out` and returns how many
    // input bytes to skip.
    template <class OnBad>
    void Run(const char* in, size_t len, std::string& out, OnBad onBad) {
        char buf[4096];
        size_t pos = 0;
        while (pos < len) {
            char* inPtr = const_cast<char*>(in + pos);
            size_t inLeft = len - pos;
            char* outPtr = buf;
            size_t outLeft = sizeof buf;
            size_t r = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            int err = errno;
            out.append(buf, static_cast<size_t>(outPtr - buf));
            pos = len - inLeft;
            if (r != static_cast<size_t>(-1) || err == E2BIG) continue;
            if (err != EILSEQ && err != EINVAL) break;
            // EILSEQ: invalid or unconvertible input; EINVAL: cut off at the end.
            pos = std::min(len, pos + std::max<size_t>(onBad(pos), 1));
        }
        // Return to the initial shift state (stateful encodings such as ISO-2022-JP).
        char* outPtr = buf;
        size_t outLeft = sizeof buf;
        iconv(cd_, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buf, static_cast<size_t>(outPtr - buf));
    }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence at s[pos] when it is well formed, else 1.
size_t Utf8Length(const char* s, size_t len, size_t pos) {
    auto b = static_cast<unsigned char>(s[pos]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    if (pos + n > len) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[pos + i]) & 0xC0) != 0x80) return 1;
    return n;
}

}  // namespace

Encoding::Encoding(int codePage, std::string webName, std::string iconvName)
    : codePage_(codePage), webName_(std::move(webName)), iconvName_(std::move(iconvName)) {}

Encoding Encoding::Get(int codePage) {
    for (const auto& e : kTable)
        if (e.codePage == codePage) return Encoding(e.codePage, e.webName, e.iconvName);
    throw std::invalid_argument("No data is available for encoding " + std::to_string(codePage) + ".");
}

Encoding Encoding::Get(std::string_view name) {
    std::string key = Lower(name);
    for (const auto& e : kTable)
        if (key == e.webName || HasAlias(e.aliases, key)) return Encoding(e.codePage, e.webName, e.iconvName);
    std::string given(name);
    if (given.empty() || given.find('/') != std::string::npos)  // iconv would read "//" as options
        throw std::invalid_argument("'" + given + "' is not a supported encoding name.");
    Converter probe("UTF-8", given);  // throws for names iconv does not know
    return Encoding(0, key, given);
}

const Encoding& Encoding::Utf8() {
    static const Encoding utf8(65001, "utf-8", "UTF-8");
    return utf8;
}

Bytes Encoding::GetBytes(std::string_view text) const {
    Converter conv(iconvName_, "UTF-8");
    std::string question;
    {
        Converter q(iconvName_, "UTF-8");
        q.Run("?", 1, question, [](size_t) { return size_t{1}; });
    }
    std::string out;
    out.reserve(text.size());
    conv.Run(text.data(), text.size(), out, [&](size_t pos) {
        out += question;
        return Utf8Length(text.data(), text.size(), pos);
    });
    return Bytes(out.begin(), out.end());
}

std::string Encoding::GetString(ByteSpan bytes) const {
    Converter conv("UTF-8", iconvName_);
    std::string out;
    out.reserve(bytes.size());
    conv.Run(reinterpret_cast<const char*>(bytes.data()), bytes.size(), out, [&](size_t) {
        out += "\xEF\xBF\xBD";
        return size_t{1};
    });
    return out;
}

}  // namespace engine
