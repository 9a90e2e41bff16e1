#pragma once

// Template fields of materials and textures: include where a component type
// with such fields is registered.
//
//   material: "shader name" (a new material of that shader), or
//     { "name": text, "shader": text, "renderQueue": number,
//       "colors": { "_Color": colour, ... }, "floats": { name: number },
//       "vectors": { name: [x, y, z, w] }, "textures": { name: texture } }
//     (every key optional; an unknown shader is an error)
//   texture: "name" (a 1 x 1 picture of that name), or
//     { "name": text, "width": 1.., "height": 1.., "color": colour } (filled)
//   null: none, for both.

#include <memory>
#include <vector>

#include "engine/assets/ComponentFields.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace fields {
std::shared_ptr<Material> ReadMaterial(const nlohmann::json& v);
nlohmann::json WriteMaterial(const Material* m);
std::shared_ptr<Texture2D> ReadTexture(const nlohmann::json& v);
nlohmann::json WriteTexture(const Texture2D* t);
}  // namespace fields

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static constexpr const char* kType = "material";
    static void Read(std::shared_ptr<Material>& m, const nlohmann::json& v, FieldReadContext&) {
        m = fields::ReadMaterial(v);
    }
    static nlohmann::json Write(const std::shared_ptr<Material>& m, const SceneObject*) {
        return fields::WriteMaterial(m.get());
    }
};

template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
    static constexpr const char* kType = "texture";
    static void Read(std::shared_ptr<Texture2D>& t, const nlohmann::json& v, FieldReadContext&) {
        t = fields::ReadTexture(v);
    }
    static nlohmann::json Write(const std::shared_ptr<Texture2D>& t, const SceneObject*) {
        return fields::WriteTexture(t.get());
    }
};

}  // namespace engine
