#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"

namespace engine {

// A material as state: a shader, a render queue and named colour and float
// properties. A property exists once it is declared or set.
class Material {
public:
    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

    // The queue set on the material, else its shader's, else 2000.
    int renderQueue() const;
    // -1 goes back to the shader's queue.
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    // How often the main texture repeats across the surface.
    Vector2 mainTextureScale{1, 1};

    bool HasProperty(std::string_view name) const;
    // Unknown colours read as black, unknown floats as 0.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& c) { colors_[std::string(name)] = c; }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }
    // The same by property id (Shader::PropertyToID).
    bool HasProperty(int id) const { return HasProperty(Shader::PropertyName(id)); }
    Color GetColor(int id) const { return GetColor(Shader::PropertyName(id)); }
    void SetColor(int id, const Color& c) { SetColor(Shader::PropertyName(id), c); }
    float GetFloat(int id) const { return GetFloat(Shader::PropertyName(id)); }
    void SetFloat(int id, float v) { SetFloat(Shader::PropertyName(id), v); }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }

    // Vectors (zero when unknown), textures (null when unknown) and texture
    // offsets ((0, 0) when unknown) by property name.
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const Vector4& v) { vectors_[std::string(name)] = v; }
    std::shared_ptr<Object> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Object> t) {
        textures_[std::string(name)] = std::move(t);
    }
    Vector2 GetTextureOffset(std::string_view name) const;
    void SetTextureOffset(std::string_view name, const Vector2& o) { offsets_[std::string(name)] = o; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, std::shared_ptr<Object>, std::less<>>& textures() const { return textures_; }
    // The shader's value of the tag, else the fallback.
    std::string GetTag(std::string_view tag, std::string_view fallback = {}) const;

private:
    std::string name_;
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> textures_;
    std::map<std::string, Vector2, std::less<>> offsets_;
};

}  // namespace engine
