#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"

namespace engine {

// One sprite of an atlas: its rectangle in the atlas texture, in pixels
// from the texture's top left corner.
struct UISpriteData {
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static void DescribeFields(FieldList<UISpriteData>& f);
};

// A sprite atlas: one texture and the named rectangles packed into it. An
// atlas is described in an object template by this component's fields;
// template type name "UIAtlas":
//   { "type": "UIAtlas", "texturePath": "Atlas/common.png", "textureWidth": 512,
//     "textureHeight": 256, "sprites": [ { "name": "btn_ok", "x": 0, "y": 0,
//     "width": 120, "height": 48 } ] }
class UIAtlas : public Behaviour {
public:
    std::string texturePath;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<UISpriteData> sprites;
    // The one material every sprite of the atlas draws with (made with the
    // atlas; copies of the atlas share it).
    std::shared_ptr<Material> spriteMaterial = std::make_shared<Material>();

    // The first sprite of that name (exact case), or null.
    const UISpriteData* GetSprite(std::string_view name) const;
    // The sprite's rectangle in texture coordinates (0..1, origin bottom
    // left); empty for an unknown sprite or an atlas without a texture size.
    Rect GetUVRect(std::string_view name) const;
};

}  // namespace engine
