/*
 * Estimates the printed size of UTF-8 text from one shared set of font settings.
 * CalculatePrintedSize decodes code points, adds up their advances per line and keeps the widest
 * line. The font name is stored but takes no part in the measure.
 */
#include "engine/ui/UIText.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

struct Settings {
    std::string font;
    int size = UIText::kDefaultFontSize;
    int spacingX = 0;
    int spacingY = 0;
};
Settings& S() {
    static Settings s;
    return s;
}

// The next code point of UTF-8 text at i (a stray byte counts as one
// character of its own).
std::uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is read byte by byte, which keeps the loop below
    // inside s.
    if (i + len > s.size()) len = 1;
    std::uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    // The bytes E4 BD A0, for example, give 4, then 0x13D, then 0x4F60.
    for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return cp;
}

bool FullWidth(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

}  // namespace

void UIText::SetFont(std::string fontName) {
    S().font = std::move(fontName);
}

void UIText::SetFontSize(int fontSize) {
    S().size = fontSize > 0 ? fontSize : kDefaultFontSize;
}

const std::string& UIText::fontName() {
    return S().font;
}

int UIText::fontSize() {
    return S().size;
}

void UIText::SetSpacing(int spacingX, int spacingY) {
    S().spacingX = spacingX;
    S().spacingY = spacingY;
}

Vector2 UIText::CalculatePrintedSize(std::string_view text) {
    // Without this an empty text would measure one line high.
    if (text.empty()) return Vector2(0, 0);
    const Settings& s = S();
    float widest = 0, line = 0;
    int lines = 1, chars = 0;
    auto endLine = [&] {
        // Spacing goes between characters, so a line of n has n - 1 gaps.
        if (chars > 1) line += static_cast<float>(s.spacingX * (chars - 1));
        widest = std::max(widest, line);
        line = 0;
        chars = 0;
    };
    for (size_t i = 0; i < text.size();) {
        std::uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            endLine();
            ++lines;
            continue;
        }
        line += FullWidth(cp) ? static_cast<float>(s.size) : s.size / 2.0f;
        ++chars;
    }
    endLine();
    float height = static_cast<float>(lines * s.size + (lines - 1) * s.spacingY);
    return Vector2(widest, height);
}

void UIText::Reset() {
    S() = Settings{};
}

}  // namespace engine
