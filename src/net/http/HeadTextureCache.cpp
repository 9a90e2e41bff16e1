#include "net/http/HeadTextureCache.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

HeadTextureCache& HeadTextureCache::instance() {
    static HeadTextureCache s;
    return s;
}

void HeadTextureCache::Init() {
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &HeadTextureCache::OnRelogin));
}

void HeadTextureCache::Add(const std::string& key, Texture texture) {
    textures_.emplace(key, std::move(texture));
}

HeadTextureCache::Texture HeadTextureCache::Get(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

// The textures survive a new login; only pending loaders would stop here.
void HeadTextureCache::OnRelogin(const engine::ValueList&) {}

}  // namespace client
