// The global shader values and keywords, and the shader tags.
#include <map>
#include <set>

#include "engine/render/Shader.h"

namespace engine {

namespace {
struct Globals {
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Vector4, std::less<>> vectors;
    std::map<std::string, Matrix4x4, std::less<>> matrices;
    std::map<std::string, std::shared_ptr<Object>, std::less<>> textures;
    std::map<std::string, int, std::less<>> counts;
    std::set<std::string, std::less<>> keywords;
    int warmups = 0;
};
Globals& G() {
    static Globals g;
    return g;
}

// Stores a value and counts the set. The maps compare with std::less<>, so the lookup takes the
// view as it is and a std::string is built only for a new name.
template <class Map, class V>
void Put(Map& map, std::string_view name, V&& v) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), std::forward<V>(v));
    else
        it->second = std::forward<V>(v);
    // One count serves all kinds of value: a float and then a vector set under the same name give
    // 2. Setting an equal value counts too.
    auto c = G().counts.find(name);
    if (c == G().counts.end())
        G().counts.emplace(std::string(name), 1);
    else
        ++c->second;
}

// The fallback's type comes from the map alone, which lets callers pass nullptr for a texture. The
// result is a copy, so later sets don't change it.
template <class Map>
auto Read(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

std::string Shader::GetTag(std::string_view tag) const {
    auto it = tags_.find(tag);
    return it == tags_.end() ? std::string() : it->second;
}

void Shader::SetGlobalFloat(std::string_view name, float v) { Put(G().floats, name, v); }
void Shader::SetGlobalVector(std::string_view name, const Vector4& v) { Put(G().vectors, name, v); }
void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& m) { Put(G().matrices, name, m); }
void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Object> t) {
    Put(G().textures, name, std::move(t));
}
float Shader::GetGlobalFloat(std::string_view name) { return Read(G().floats, name, 0.0f); }
Vector4 Shader::GetGlobalVector(std::string_view name) { return Read(G().vectors, name, Vector4()); }
// A matrix never set reads as all zeros, not as the identity.
Matrix4x4 Shader::GetGlobalMatrix(std::string_view name) { return Read(G().matrices, name, Matrix4x4::Zero()); }
std::shared_ptr<Object> Shader::GetGlobalTexture(std::string_view name) {
    return Read(G().textures, name, nullptr);
}
int Shader::GlobalSetCount(std::string_view name) { return Read(G().counts, name, 0); }

void Shader::EnableKeyword(std::string_view keyword) { G().keywords.emplace(keyword); }
void Shader::DisableKeyword(std::string_view keyword) {
    // Erases by iterator because the find accepts a view; a keyword that isn't enabled is left
    // without effect.
    if (auto it = G().keywords.find(keyword); it != G().keywords.end()) G().keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) { return G().keywords.count(keyword) > 0; }

// Only the counter moves; no shader is touched.
void Shader::WarmupAll() { ++G().warmups; }
int Shader::warmupCount() { return G().warmups; }

// Replacing the whole struct also sets the warm-up count back to 0. Shaders, their tags and the
// property ids live elsewhere and stay.
void Shader::ClearGlobals() { G() = Globals(); }

}  // namespace engine
