#include "startup/res/PackedRes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::string PackedRes::PathOf(const std::string& name) {
    return engine::Application::dataPath() + "/" + name + ".prefab";
}

std::optional<std::string> PackedRes::LoadText(const std::string& fileName) {
    if (fileName.empty() || fileName.find("..") != std::string::npos) return std::nullopt;
    const std::string path = engine::Application::dataPath() + "/" + fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        GameLogger::LogError("PackedRes: cannot read " + path);
        return std::nullopt;
    }
    return text;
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
