#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"

namespace client {

// Feeds the rectangle of the sprite beside it, as fractions of its atlas
// texture, to the masking shader ("_WidthRate", "_HeightRate", "_OffsetX",
// "_OffsetY"). The sprite draws with a copy of the atlas's material of its
// own, so masked sprites of one atlas do not overwrite each other's values.
class SpriteAdjustToHeadMask : public engine::Behaviour {
public:
    float widthRate() const { return widthRate_; }
    float heightRate() const { return heightRate_; }
    float offsetX() const { return offsetX_; }
    float offsetY() const { return offsetY_; }
    engine::Material* material() const { return material_.get(); }

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    float widthRate_ = 0;
    float heightRate_ = 0;
    float offsetX_ = 0;
    float offsetY_ = 0;
    std::shared_ptr<engine::Material> material_;
};

}  // namespace client
