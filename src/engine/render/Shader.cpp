#include "engine/render/Shader.h"

#include <map>

namespace engine {

namespace {
struct Store {
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> byName;
    int globalLod = INT_MAX;
};
Store& S() {
    static Store s;
    return s;
}
}  // namespace

std::shared_ptr<Shader> Shader::Add(std::string name, int renderQueue) {
    auto shader = std::make_shared<Shader>(name, renderQueue);
    S().byName[std::move(name)] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    auto it = S().byName.find(name);
    return it == S().byName.end() ? nullptr : it->second;
}

void Shader::Clear() {
    S().byName.clear();
    S().globalLod = INT_MAX;
}

int Shader::globalMaximumLOD() {
    return S().globalLod;
}

void Shader::SetGlobalMaximumLOD(int lod) {
    S().globalLod = lod;
}

}  // namespace engine
