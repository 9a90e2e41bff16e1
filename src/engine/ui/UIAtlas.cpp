/*
 * Looks up an atlas's sprites by name, turns their pixel rectangles into texture coordinates, and
 * lists a sprite's fields under the names used in templates.
 */
#include "engine/ui/UIAtlas.h"

#include "engine/assets/ComponentFields.h"

namespace engine {

void UISpriteData::DescribeFields(FieldList<UISpriteData>& f) {
    f.Field("name", &UISpriteData::name)
        .Field("x", &UISpriteData::x)
        .Field("y", &UISpriteData::y)
        .Field("width", &UISpriteData::width)
        .Field("height", &UISpriteData::height);
}

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
    for (const auto& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

Rect UIAtlas::GetUVRect(std::string_view name) const {
    const UISpriteData* s = GetSprite(name);
    if (!s || textureWidth <= 0 || textureHeight <= 0) return {};
    float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
    // Pixel rows count down from the top but texture coordinates go up from the bottom, so the
    // lower edge is flipped: y 0 and height 48 in a 256 high texture give 1 - 48/256 = 0.8125.
    return {s->x / w, 1.0f - (s->y + s->height) / h, s->width / w, s->height / h};
}

}  // namespace engine
