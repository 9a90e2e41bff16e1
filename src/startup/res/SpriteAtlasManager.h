#pragma once

namespace client {

// Sprite names to their atlases. This form has no sprite map yet.
class SpriteAtlasManager {
public:
    static SpriteAtlasManager& instance();

    // Builds the sprite map (run once in the first loading).
    void Initialize();
    bool initialized() const { return initialized_; }

private:
    SpriteAtlasManager() = default;
    bool initialized_ = false;
};

}  // namespace client
