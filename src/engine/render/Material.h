#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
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

private:
    std::string name_;
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace engine
