#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Template;
}

namespace client {

// Templates and texts packed with the client itself (the built-in folder, the
// application's data path), available before any bundle is open: the
// template named N is the file <data path>/N.prefab.
class PackedRes {
public:
    // The template, or none when the file is missing or not a valid
    // template (a broken one is logged with the reason).
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& name);
    static std::string PathOf(const std::string& name);
    // The text of the file <data path>/<fileName>, or none when it is missing
    // (or names a place outside the folder).
    static std::optional<std::string> LoadText(const std::string& fileName);
};

}  // namespace client
