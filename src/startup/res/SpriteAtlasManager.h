#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"
#include "foundation/config/XmlCfgUtil.h"

namespace engine {
class SceneObject;
class UIAtlas;
}  // namespace engine

namespace client {

// Sprite names to the atlases that hold them ("picAtlasCfg"), and the atlases
// themselves by resource id, obtained once through the resource table and
// shared by every caller until freed. Main thread only.
class SpriteAtlasManager {
public:
    using SpriteMap = std::unordered_map<std::string, std::int32_t>;

    // Created on first use (thread-safe).
    static SpriteAtlasManager& instance();

    // Builds the sprite map from "picAtlasCfg" in the essential configuration
    // bundle; no map when the table cannot be opened. Never throws for a bad
    // row: such a row is logged and left out.
    void Initialize();
    bool initialized() const { return spriteMap_.has_value(); }

    // A new sprite map from the table's `item` rows (`pic`, `id`); the first
    // mapping of a repeated sprite name wins and the repeat is logged.
    static SpriteMap ParsePicAtlasCfg(engine::XmlReader& reader);

    // The atlas holding the sprite, or null (logged).
    engine::UIAtlas* getAtlas(const std::string& picName);
    // The atlas of a resource id, or null.
    engine::UIAtlas* getAtlas(std::int32_t atlasId);
    // Forgets the cached atlas of the id and frees its resource.
    void FreeAtlas(std::int32_t atlasId);

    // Back to the state before Initialize (tests).
    void Reset();

private:
    SpriteAtlasManager() = default;

    struct CachedAtlas {
        engine::Ref<engine::SceneObject> holder;  // the one copy of the atlas template
        engine::Ref<engine::UIAtlas> atlas;
    };

    std::optional<SpriteMap> spriteMap_;
    std::map<std::int32_t, CachedAtlas> atlasCache_;
};

}  // namespace client
