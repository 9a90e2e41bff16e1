/*
 * Converts materials and textures between template JSON and objects. ReadMaterial passes its
 * nested textures to ReadTexture, and WriteMaterial passes them to WriteTexture, so both levels
 * share one format. Every non-null read builds a new object, and input of the wrong shape is
 * reported through Fail or FieldError. The statements after a Fail call rely on it not returning.
 */
#include "engine/render/RenderFields.h"

#include <string>

namespace engine::fields {

namespace {
// Returns a reference into v, not a copy. The callers loop over items() of the result, which needs
// the object to outlive the loop.
const nlohmann::json& ObjectOf(const nlohmann::json& v, const char* key) {
    const auto& o = v.at(key);
    if (!o.is_object()) Fail(std::string("an object of names for \"") + key + "\"", o);
    return o;
}
// Strict on purpose of catching misspellings: "color" in a material, which takes "colors", is an
// error and not silently ignored.
void OnlyKeys(const nlohmann::json& v, std::initializer_list<const char*> keys) {
    for (auto it = v.begin(); it != v.end(); ++it) {
        bool known = false;
        for (const char* k : keys) known = known || it.key() == k;
        if (!known) throw FieldError("unknown key \"" + it.key() + "\"");
    }
}
}  // namespace

std::shared_ptr<Material> ReadMaterial(const nlohmann::json& v) {
    if (v.is_null()) return nullptr;
    // Shared by the short string form and the "shader" key, so both report a bad name in the same
    // way.
    auto shaderOf = [](const nlohmann::json& name) {
        if (!name.is_string()) Fail("a shader name", name);
        auto s = Shader::Find(name.get<std::string>());
        if (!s) throw FieldError("no shader named " + name.dump());
        return s;
    };
    if (v.is_string()) return std::make_shared<Material>(shaderOf(v));
    if (!v.is_object()) Fail("a shader name or a material object", v);
    OnlyKeys(v, {"name", "shader", "renderQueue", "colors", "floats", "vectors", "textures"});
    auto m = std::make_shared<Material>();
    // Leaving the key out gives a material without a shader; a null value is an error, since
    // shaderOf accepts strings only.
    if (v.contains("shader")) m->SetShader(shaderOf(v["shader"]));
    if (v.contains("name")) {
        if (!v["name"].is_string()) Fail("a text", v["name"]);
        m->SetName(v["name"].get<std::string>());
    }
    // Without this key the material keeps -1 and follows its shader's queue.
    if (v.contains("renderQueue")) {
        if (!v["renderQueue"].is_number_integer()) Fail("a whole render queue", v["renderQueue"]);
        m->SetRenderQueue(v["renderQueue"].get<int>());
    }
    if (v.contains("colors"))
        for (const auto& [name, c] : ObjectOf(v, "colors").items()) m->SetColor(name, ReadColor(c));
    if (v.contains("floats"))
        for (const auto& [name, f] : ObjectOf(v, "floats").items()) m->SetFloat(name, ReadFloat(f));
    if (v.contains("vectors"))
        for (const auto& [name, x] : ObjectOf(v, "vectors").items()) {
            auto f = ReadFloats(x, 4, 4, "[x, y, z, w]");
            m->SetVector(name, Vector4(f[0], f[1], f[2], f[3]));
        }
    // A null texture still makes an entry under its name, holding a null pointer.
    if (v.contains("textures"))
        for (const auto& [name, t] : ObjectOf(v, "textures").items()) m->SetTexture(name, ReadTexture(t));
    return m;
}

nlohmann::json WriteMaterial(const Material* m) {
    if (!m) return nullptr;
    nlohmann::json o = nlohmann::json::object();
    if (!m->name().empty()) o["name"] = m->name();
    if (m->shader()) o["shader"] = m->shader()->name();
    nlohmann::json colors = nlohmann::json::object();
    for (const auto& [name, c] : m->colors()) colors[name] = WriteColor(c);
    if (!colors.empty()) o["colors"] = colors;
    // This is the effective queue: with none set on the material, the shader's number or 2000 is
    // written.
    o["renderQueue"] = m->renderQueue();
    nlohmann::json floats = nlohmann::json::object();
    for (const auto& [name, f] : m->floats()) floats[name] = f;
    if (!floats.empty()) o["floats"] = floats;
    nlohmann::json vectors = nlohmann::json::object();
    for (const auto& [name, v] : m->vectors()) vectors[name] = {v.x, v.y, v.z, v.w};
    if (!vectors.empty()) o["vectors"] = vectors;
    nlohmann::json textures = nlohmann::json::object();
    // Textures are held as plain Objects, so the cast picks out those that are a Texture2D; null
    // entries and other kinds are left out.
    for (const auto& [name, t] : m->textures())
        if (auto* tex = dynamic_cast<const Texture2D*>(t.get())) textures[name] = WriteTexture(tex);
    if (!textures.empty()) o["textures"] = textures;
    return o;
}

std::shared_ptr<Texture2D> ReadTexture(const nlohmann::json& v) {
    if (v.is_null()) return nullptr;
    if (v.is_string()) {
        auto t = std::make_shared<Texture2D>(1, 1);
        t->name = v.get<std::string>();
        return t;
    }
    if (!v.is_object()) Fail("a texture name or a texture object", v);
    OnlyKeys(v, {"name", "width", "height", "color"});
    auto side = [&](const char* key) {
        if (!v.contains(key)) return 1;
        const auto& n = v[key];
        // The range is tested as long long before narrowing to int; 4294967297 is refused here,
        // while cut to 32 bits it would pass as 1.
        if (!n.is_number_integer() || n.get<long long>() < 1 || n.get<long long>() > Texture2D::kMaxSide)
            Fail(std::string("a ") + key + " of 1 to " + std::to_string(Texture2D::kMaxSide), n);
        return n.get<int>();
    };
    const int w = side("width"), h = side("height");
    // Two sides can each be allowed and still give too many pixels together. The product is taken
    // in 64 bits, and the check comes before the picture is allocated.
    if (static_cast<long long>(w) * h > Texture2D::kMaxPixels)
        Fail("a texture of at most 4096 x 4096 pixels", v);
    auto t = std::make_shared<Texture2D>(w, h);
    if (v.contains("name")) {
        if (!v["name"].is_string()) Fail("a text", v["name"]);
        t->name = v["name"].get<std::string>();
    }
    if (v.contains("color")) {
        const Color32 c(ReadColor(v["color"]));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) t->SetPixel(x, y, c.r, c.g, c.b, c.a);
    }
    return t;
}

nlohmann::json WriteTexture(const Texture2D* t) {
    if (!t) return nullptr;
    // The list of key and value pairs becomes a JSON object. Pixels are not written, only the name
    // and size.
    return {{"name", t->name}, {"width", t->width()}, {"height", t->height()}};
}

}  // namespace engine::fields
