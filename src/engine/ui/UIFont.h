#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// A bitmap font as labels refer to it: its name and the size its glyphs were
// made at. Nothing is rasterised. Template type name "UIFont".
class UIFont : public Component {
public:
    std::string fontName;
    int defaultSize = 20;
};

}  // namespace engine
