#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A widget showing a text. Template type name "UILabel"; fields as named here.
//
// The text measure (there are no glyphs): every character (a UTF-8 code
// point, not a byte) advances `fontSize` units, Latin and Chinese alike, and
// a line is `fontSize` units high. With `supportEncoding` the colour codes
// "[rrggbb]", "[rrggbbaa]" and "[-]" print nothing. A multi-line label
// breaks at "\n" and wraps at its width, floor(width / fontSize) characters
// a line (at least one); a single-line label prints one line. A
// `maxLineCount` above 0 caps the lines.
//
// The overflow method says what gives way (applied by ProcessText, which
// runs after every frame's updates and may be called at once):
//   ShrinkContent: the size stays; the printed font size shrinks until the
//                  text fits (finalFontSize);
//   ClampContent:  the size stays; lines beyond the height are cut;
//   ResizeFreely:  width and height become the text's own, no wrapping;
//   ResizeHeight:  the width stays; the height follows the wrapped lines.
class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Automatic, Left, Center, Right, Justified };
    enum class Effect { None, Shadow, Outline, Outline8 };

    std::string text;
    Ref<UIFont> bitmapFont;
    int fontSize = 20;
    Overflow overflowMethod = Overflow::ShrinkContent;
    Alignment alignment = Alignment::Automatic;
    bool multiLine = true;
    int maxLineCount = 0;  // 0: no limit
    Effect effectStyle = Effect::None;
    Color effectColor = Color::black;
    bool supportEncoding = true;
    // The font it prints with, by name.
    std::string trueTypeFont;

    // The text as the label prints it: `text` passed through the process's
    // label translator when one is installed (the game installs its
    // localisation), else `text` itself.
    std::string processedText() const {
        const TextTranslator& t = Translator();
        return t ? t(text) : text;
    }

    // Lays the text out under the overflow method (see above).
    void ProcessText();
    // What the last ProcessText printed: lines, font size, size in units.
    int printedLineCount() const { return printedLines_; }
    int finalFontSize() const { return finalFontSize_; }
    Vector2 printedSize() const { return printedSize_; }

    // Code points of UTF-8 text (a byte that starts no character counts as one).
    static int CharacterCount(std::string_view utf8);
    // The text without its colour codes.
    static std::string StripColorCodes(std::string_view text);
    // Lines the text takes at that width and font size (multi-line wrapping;
    // no line cap); at least 1.
    static int WrappedLineCount(std::string_view printed, int width, int fontSize);
    // The widest line's characters (breaking at "\n" only).
    static int LongestLineCharacters(std::string_view printed);

    using TextTranslator = std::function<std::string(const std::string&)>;
    // Null removes the translator.
    static void SetTextTranslator(TextTranslator translator) { Translator() = std::move(translator); }

protected:
    void LateUpdate() override { ProcessText(); }

private:
    static TextTranslator& Translator() {
        static TextTranslator t;
        return t;
    }
    int printedLines_ = 0;
    int finalFontSize_ = 0;
    Vector2 printedSize_{};
};

}  // namespace engine
