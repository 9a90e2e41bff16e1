/*
 * Looks each kind of property up in its own map and returns a fixed default when the name is
 * absent. A lookup never inserts, so asking for an unknown name leaves the material as it was.
 * Queue and tag reads fall back on the shader, which may be null.
 */
#include "engine/render/Material.h"

namespace engine {

int Material::renderQueue() const {
    // A negative value counts as unset; 0 is a real queue and wins over the shader's.
    if (renderQueue_ >= 0) return renderQueue_;
    return shader_ ? shader_->renderQueue() : 2000;
}

bool Material::HasProperty(std::string_view name) const {
    return colors_.find(name) != colors_.end() || floats_.find(name) != floats_.end();
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color::black : it->second;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4() : it->second;
}

std::shared_ptr<Object> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
    auto it = offsets_.find(name);
    return it == offsets_.end() ? Vector2() : it->second;
}

std::string Material::GetTag(std::string_view tag, std::string_view fallback) const {
    // A tag whose value is empty counts as absent, so the fallback is returned.
    std::string v = shader_ ? shader_->GetTag(tag) : std::string();
    return v.empty() ? std::string(fallback) : v;
}

}  // namespace engine
