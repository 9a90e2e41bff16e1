#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector2.h"

namespace engine {

// The toolkit's text measurer: the size a text prints at with the current
// font settings, in UI units. Headless metrics: a full-width character
// (CJK, kana, hangul, full-width forms) advances by the font size, any other
// by half of it; a line is the font size high; lines are split at "\n".
// The settings stay until set again. Main thread only.
class UIText {
public:
    static constexpr int kDefaultFontSize = 16;

    static void SetFont(std::string fontName);
    static const std::string& fontName();
    // A size of 0 or less is taken as the default.
    static void SetFontSize(int fontSize);
    static int fontSize();
    // Extra space between characters of a line and between lines.
    static void SetSpacing(int spacingX, int spacingY);
    // (widest line, all lines); (0, 0) for an empty text.
    static Vector2 CalculatePrintedSize(std::string_view text);
    // Back to the default settings (tests).
    static void Reset();
};

}  // namespace engine
