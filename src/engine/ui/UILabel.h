#pragma once

#include <string>

#include "engine/ui/UIWidget.h"

namespace engine {

// A widget showing a text. Template type name "UILabel".
class UILabel : public UIWidget {
public:
    std::string text;
};

}  // namespace engine
