#include "startup/res/ResourceManager.h"

namespace client {

ResourceManager& ResourceManager::instance() {
    static ResourceManager s;
    return s;
}

void ResourceManager::Initialize() {
    initialized_ = true;
}

}  // namespace client
