#include "startup/res/PackedRes.h"

#include <filesystem>

#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::string PackedRes::PathOf(const std::string& name) {
    return engine::Application::dataPath() + "/" + name + ".prefab";
}

std::shared_ptr<const engine::Template> PackedRes::LoadTemplate(const std::string& name) {
    // A name that climbs out of the folder is no packed resource.
    if (name.empty() || name.find("..") != std::string::npos) return nullptr;
    const std::string path = PathOf(name);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    try {
        return engine::Template::Load(path);
    } catch (const std::exception& e) {
        GameLogger::LogError("PackedRes: cannot read the template " + path + ": " + e.what());
        return nullptr;
    }
}

}  // namespace client
