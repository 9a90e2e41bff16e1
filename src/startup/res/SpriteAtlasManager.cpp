#include "startup/res/SpriteAtlasManager.h"

#include <mutex>

namespace client {

SpriteAtlasManager& SpriteAtlasManager::instance() {
    static SpriteAtlasManager s;  // thread-safe first use
    return s;
}

void SpriteAtlasManager::Initialize() {
    initialized_ = true;
}

}  // namespace client
