#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// A text encoding (code page), converting between UTF-8 text and its bytes.
// Code pages by number: 65001 UTF-8, 936 GBK (also the name "gb2312"), 54936
// GB18030, 20936 GB2312 proper, 950 Big5, 1200 UTF-16LE, 1201 UTF-16BE, 12000
// UTF-32LE, 12001 UTF-32BE, 20127 ASCII, 28591 Latin-1, 28592 Latin-2, 1250,
// 1251, 1252 (Windows), 932 Shift-JIS, 949 Korean, 51949 EUC-KR, 51932 EUC-JP,
// 50220 ISO-2022-JP, 20866 KOI8-R. Names are matched without regard to case
// ("utf-8", "gbk", "big5", "unicode", "utf-16be", "us-ascii", "latin1", ...);
// a name outside the table is handed to iconv as it is. Unknown numbers and
// names throw std::invalid_argument naming them.
//
// Conversion never fails on content: bytes that are not valid in the
// encoding decode to U+FFFD, and characters the encoding cannot hold (or
// broken UTF-8 input) encode as '?'. No byte-order mark is written or
// stripped. Thread-safe: each call uses its own converter.
class Encoding {
public:
    static Encoding Get(int codePage);
    static Encoding Get(std::string_view name);
    static const Encoding& Utf8();

    // 0 for an encoding known only by its iconv name.
    int CodePage() const { return codePage_; }
    // The canonical lower-case name ("utf-8", "gbk", "big5", "utf-16", ...).
    const std::string& WebName() const { return webName_; }

    Bytes GetBytes(std::string_view utf8Text) const;
    std::string GetString(ByteSpan bytes) const;

private:
    Encoding(int codePage, std::string webName, std::string iconvName);
    int codePage_;
    std::string webName_;
    std::string iconvName_;
};

}  // namespace engine
