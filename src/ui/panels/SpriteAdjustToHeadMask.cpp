/*
 * Tells a sprite's material which part of the atlas texture the sprite covers, as fractions of the
 * texture size. Awake computes the fractions and installs a material of the sprite's own; Update
 * writes them to it every frame.
 */
#include "ui/panels/SpriteAdjustToHeadMask.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UISprite.h"

namespace client {

void SpriteAdjustToHeadMask::Awake() {
    auto* sprite = sceneObject()->GetComponent<engine::UISprite>();
    const engine::UIAtlas* atlas = sprite ? sprite->atlas.Get() : nullptr;
    if (!atlas) return;
    const engine::UISpriteData* s = atlas->GetSprite(sprite->spriteName);
    // Guards the divisions below; leaving here means no material is made, so Update does nothing.
    if (!s || atlas->textureWidth <= 0 || atlas->textureHeight <= 0) return;
    const float tw = static_cast<float>(atlas->textureWidth), th = static_cast<float>(atlas->textureHeight);
    widthRate_ = s->width / tw;
    offsetX_ = s->x / tw;
    heightRate_ = s->height / th;
    // Takes y plus height, not y: 64 + 32 in a texture 256 high gives 0.375.
    offsetY_ = (s->y + s->height) / th;
    // Copied so that these values do not reach other users of the atlas material.
    material_ = atlas->spriteMaterial ? std::make_shared<engine::Material>(*atlas->spriteMaterial)
                                      : std::make_shared<engine::Material>();
    sprite->customMaterial = material_;
}

void SpriteAdjustToHeadMask::Update() {
    if (!material_) return;
    material_->SetFloat("_WidthRate", widthRate_);
    material_->SetFloat("_HeightRate", heightRate_);
    material_->SetFloat("_OffsetX", offsetX_);
    material_->SetFloat("_OffsetY", offsetY_);
}

void SpriteAdjustToHeadMask::RegisterType() {
    engine::ComponentRegistry::Register<SpriteAdjustToHeadMask>("SpriteAdjustToHeadMask");
}

}  // namespace client
