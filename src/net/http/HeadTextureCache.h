#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace client {

// Head pictures already loaded, by text key.
class HeadTextureCache {
public:
    // The decoded picture kept for a key (PNG bytes until textures exist).
    using Texture = std::shared_ptr<const std::string>;

    static HeadTextureCache& instance();

    // Listens to "RELOGIN".
    void Init();
    // Stores only when the key is absent.
    void Add(const std::string& key, Texture texture);
    // The texture, or null.
    Texture Get(const std::string& key) const;

private:
    void OnRelogin(const engine::ValueList& args);

    std::map<std::string, Texture> textures_;
    bool inited_ = false;
};

}  // namespace client
