#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// A widget showing one sprite of an atlas. Template type name "UISprite";
// "atlas" is a path to an object of the template holding a UIAtlas.
class UISprite : public UIWidget {
public:
    // How the sprite fills the widget (recorded; nothing is drawn).
    // Templates name the field "spriteType".
    enum class Type { Simple, Sliced, Tiled, Filled, Advanced };

    Ref<UIAtlas> atlas;
    std::string spriteName;
    Type type = Type::Simple;
    // A material of the sprite's own in place of the atlas's shared one (null: the atlas's).
    std::shared_ptr<Material> customMaterial;

    // What the sprite draws with: its own material, else its atlas's, else null.
    Material* material() const {
        if (customMaterial) return customMaterial.get();
        const UIAtlas* a = atlas.Get();
        return a ? a->spriteMaterial.get() : nullptr;
    }

    // The sprite's entry in the atlas, or null (no atlas, or not in it).
    const UISpriteData* GetAtlasSprite() const {
        const UIAtlas* a = atlas.Get();
        return a ? a->GetSprite(spriteName) : nullptr;
    }
    // The sprite's rectangle in the atlas texture, in pixels from its top left.
    Rect spriteRect() const {
        const UISpriteData* s = GetAtlasSprite();
        return s ? Rect(static_cast<float>(s->x), static_cast<float>(s->y), static_cast<float>(s->width),
                        static_cast<float>(s->height))
                 : Rect();
    }
    // The same in texture coordinates (0..1, origin bottom left).
    Rect uvRect() const {
        const UIAtlas* a = atlas.Get();
        return a ? a->GetUVRect(spriteName) : Rect();
    }
    // Resizes the widget to the sprite's native pixel size (nothing when the
    // sprite is not found).
    void MakePixelPerfect() override {
        if (const UISpriteData* s = GetAtlasSprite()) SetDimensions(s->width, s->height);
    }
};

}  // namespace engine
