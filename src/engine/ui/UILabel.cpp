/*
 * Measures and lays out label text without glyphs, as code points times font size. ProcessText
 * drives the rest: it takes the translated text, strips colour codes, joins the lines of a
 * single-line label, then applies the overflow method. Wrapping and the longest-line count both go
 * through EachLine, so they break at "\n" alike. The results stay in printedLines_, finalFontSize_
 * and printedSize_ until the next call, and the two resize methods also overwrite the widget's own
 * size.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool IsHex(char c) {
    // The cast matters: isxdigit is undefined for negative values, and bytes of UTF-8 text are
    // negative where char is signed.
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of a colour code at the start of s, or 0.
size_t ColorCodeAt(std::string_view s) {
    if (s.size() >= 3 && s.substr(0, 3) == "[-]") return 3;
    // The place of the closing bracket tells the two forms apart: "[ff0000]" is too short for n =
    // 8, passes with n = 6 and returns 8.
    for (size_t n : {8u, 6u}) {
        if (s.size() < n + 2 || s[0] != '[' || s[n + 1] != ']') continue;
        bool hex = true;
        for (size_t i = 1; i <= n; ++i) hex = hex && IsHex(s[i]);
        if (hex) return n + 2;
    }
    return 0;
}

// Splits at "\n" and counts each line's characters.
template <class F>
void EachLine(std::string_view printed, F f) {
    size_t start = 0;
    // f runs at least once, for an empty text too, and a trailing "\n" adds an empty line: "a\n"
    // gives 1, then 0.
    while (true) {
        size_t nl = printed.find('\n', start);
        f(UILabel::CharacterCount(
            printed.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start)));
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
}

std::string OneLine(std::string printed) {
    printed.erase(std::remove(printed.begin(), printed.end(), '\n'), printed.end());
    return printed;
}

}  // namespace

int UILabel::CharacterCount(std::string_view utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte falls to the last 1.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        size_t step = 1;
        // A sequence cut short or with a bad continuation byte counts byte by byte.
        if (len > 1 && i + len <= utf8.size()) {
            bool ok = true;
            for (size_t k = 1; k < len; ++k) ok = ok && (static_cast<unsigned char>(utf8[i + k]) >> 6) == 0x2;
            if (ok) step = len;
        }
        i += step;
        ++n;
    }
    return n;
}

std::string UILabel::StripColorCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            // A bracket that opens no valid code falls through and is printed.
            if (size_t n = ColorCodeAt(text.substr(i))) {
                i += n;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

int UILabel::WrappedLineCount(std::string_view printed, int width, int fontSize) {
    const int advance = std::max(1, fontSize);
    // Width 100 at size 30 gives 3 characters a line, so 7 characters take (7 + 2) / 3 = 3 lines.
    // An empty line still takes one.
    const int perLine = std::max(1, width / advance);
    int lines = 0;
    EachLine(printed, [&](int chars) { lines += std::max(1, (chars + perLine - 1) / perLine); });
    return std::max(1, lines);
}

int UILabel::LongestLineCharacters(std::string_view printed) {
    int longest = 0;
    EachLine(printed, [&](int chars) { longest = std::max(longest, chars); });
    return longest;
}

void UILabel::ProcessText() {
    std::string printed = processedText();
    if (supportEncoding) printed = StripColorCodes(printed);
    // Joining comes after stripping, so a code broken by "\n" is printed, not removed.
    if (!multiLine) printed = OneLine(std::move(printed));
    const int size = std::max(1, fontSize);
    auto capped = [this](int lines) { return maxLineCount > 0 ? std::min(lines, maxLineCount) : lines; };
    finalFontSize_ = size;
    switch (overflowMethod) {
        case Overflow::ResizeFreely: {
            // The huge width leaves "\n" as the only practical break: at size 20 it holds over 53
            // million characters a line.
            printedLines_ = capped(multiLine ? WrappedLineCount(printed, 1 << 30, size) : 1);
            width = LongestLineCharacters(printed) * size;
            height = printedLines_ * size;
            break;
        }
        case Overflow::ResizeHeight: {
            printedLines_ = capped(multiLine ? WrappedLineCount(printed, width, size) : 1);
            height = printedLines_ * size;
            break;
        }
        case Overflow::ClampContent: {
            int lines = capped(multiLine ? WrappedLineCount(printed, width, size) : 1);
            // The division rounds down: height 50 at size 20 shows 2 lines. One line stays even
            // when the height is less than a line.
            printedLines_ = std::max(1, std::min(lines, height / size));
            break;
        }
        case Overflow::ShrinkContent: {
            // The largest size at which the wrapped text fits the rectangle.
            int s = size;
            // Size 1 is accepted untested, so text that never fits still prints. Ten characters in
            // 100 by 20 starting at 20: size 11 wraps to 2 lines, 22 high; size 10 gives one line,
            // 100 wide, and fits.
            for (; s > 1; --s) {
                int lines = multiLine ? WrappedLineCount(printed, width, s) : 1;
                bool fitsLines = maxLineCount <= 0 || lines <= maxLineCount;
                int w = multiLine ? std::min(LongestLineCharacters(printed), std::max(1, width / s)) * s
                                  : CharacterCount(printed) * s;
                if (fitsLines && lines * s <= height && w <= width) break;
            }
            finalFontSize_ = s;
            printedLines_ = capped(multiLine ? WrappedLineCount(printed, width, s) : 1);
            break;
        }
    }
    const int longest = LongestLineCharacters(printed);
    const int perLine = std::max(1, width / finalFontSize_);
    const int shownChars =
        overflowMethod == Overflow::ResizeFreely || !multiLine ? longest : std::min(longest, perLine);
    printedSize_ = Vector2(static_cast<float>(shownChars * finalFontSize_),
                           static_cast<float>(printedLines_ * finalFontSize_));
}

}  // namespace engine
