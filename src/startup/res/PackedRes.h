#pragma once

#include <memory>
#include <string>

namespace engine {
class Template;
}

namespace client {

// Templates packed with the client itself (the built-in folder, the
// application's data path), available before any bundle is open: the
// template named N is the file <data path>/N.prefab.
class PackedRes {
public:
    // The template, or none when the file is missing or not a valid
    // template (a broken one is logged with the reason).
    static std::shared_ptr<const engine::Template> LoadTemplate(const std::string& name);
    static std::string PathOf(const std::string& name);
};

}  // namespace client
