#pragma once

#include <functional>
#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

// A widget showing a text. Template type name "UILabel".
class UILabel : public UIWidget {
public:
    std::string text;
    // The font it prints with, by name.
    std::string trueTypeFont;

    // The text as the label prints it: `text` passed through the process's
    // label translator when one is installed (the game installs its
    // localisation), else `text` itself.
    std::string processedText() const {
        const TextTranslator& t = Translator();
        return t ? t(text) : text;
    }

    using TextTranslator = std::function<std::string(const std::string&)>;
    // Null removes the translator.
    static void SetTextTranslator(TextTranslator translator) { Translator() = std::move(translator); }

private:
    static TextTranslator& Translator() {
        static TextTranslator t;
        return t;
    }
};

}  // namespace engine
