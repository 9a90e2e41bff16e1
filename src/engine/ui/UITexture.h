#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A widget showing a whole texture (or the part of it `uvRect` names).
// Template type name "UITexture"; the texture itself is set in code.
class UITexture : public UIWidget {
public:
    std::string texturePath;  // the asset the texture came from, for inspection
    Rect uvRect{0, 0, 1, 1};
    // The native size set with SetTexture (0 x 0 without a texture).
    int textureWidth = 0;
    int textureHeight = 0;

    // The picture shown, when it was made in code (null: none, or only a path).
    std::shared_ptr<Texture2D> mainTexture;
    // Shows a picture made in code; its size becomes the native size.
    void SetTexture(std::shared_ptr<Texture2D> picture) {
        textureWidth = picture ? picture->width() : 0;
        textureHeight = picture ? picture->height() : 0;
        mainTexture = std::move(picture);
    }

    // Shows a texture of the given native pixel size.
    void SetTexture(std::string path, int nativeWidth, int nativeHeight) {
        texturePath = std::move(path);
        textureWidth = nativeWidth;
        textureHeight = nativeHeight;
    }
    // Resizes the widget to the texture's native size (nothing without one).
    void MakePixelPerfect() override {
        if (textureWidth > 0 && textureHeight > 0)
            SetDimensions(static_cast<int>(textureWidth * uvRect.width),
                          static_cast<int>(textureHeight * uvRect.height));
    }
};

}  // namespace engine
