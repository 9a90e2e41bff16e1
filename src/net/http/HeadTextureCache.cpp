/*
 * Keeps textures by key for the whole program and creates the scene objects that load player
 * heads. Loader objects are created under one root, itself made on demand. A loader object is
 * destroyed when its load completes or when its target's WidgetSlot calls back, and the relogin
 * event destroys the root while the textures stay. Init must have run for that event to be heard.
 */
#include "net/http/HeadTextureCache.h"

#include <exception>

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/http/PlayerHeadCreater.h"
#include "startup/res/WidgetSlot.h"

namespace client {

HeadTextureCache& HeadTextureCache::instance() {
    // Made once, safely, whichever thread asks first.
    static HeadTextureCache s;
    return s;
}

void HeadTextureCache::Init() {
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &HeadTextureCache::OnRelogin));
}

engine::SceneObject* HeadTextureCache::headLoaderRoot() {
    // The reference reads as null once the root is destroyed, so the next call makes a new one.
    if (engine::SceneObject* root = headLoaderRoot_.Get()) return root;
    engine::SceneObject* root = engine::SceneObject::Create("headLoaderRoot");
    headLoaderRoot_ = root;
    return root;
}

void HeadTextureCache::AddTexture(const std::string& key, Texture texture) {
    // emplace leaves an existing entry alone, so the first texture under a key wins. Null is not
    // stored, so a null from GetTexture means the key is absent.
    if (texture) textures_.emplace(key, std::move(texture));
}

HeadTextureCache::Texture HeadTextureCache::GetTexture(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

std::optional<std::string> HeadTextureCache::GetHeadIconSpriteName(int number, bool round) const {
    // A script error is logged and reads as no name, like an empty result or one whose first value
    // is not a string.
    try {
        auto result = LuaCallHelper::CallLuaFunction("HeadInfoLogic.GetHeadIconPicNameById", {number, round});
        if (!result || result->empty() || !(*result)[0].IsString()) return std::nullopt;
        return (*result)[0].AsString();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("HeadTextureCache GetHeadIconSpriteName: ") + e.what());
        return std::nullopt;
    }
}

PlayerHeadCreater* HeadTextureCache::CreateHeadLoader(engine::SceneObject* target,
                                                      std::function<void(bool)> completion) {
    engine::SceneObject* loaderObj = engine::SceneObject::Create("headLoaderObj", headLoaderRoot());
    // Completion and the end of the target can come in either order. Both callbacks hold this
    // reference instead of a pointer, so whichever runs after the object is gone finds null and
    // skips the destroy.
    engine::Ref<engine::SceneObject> loaderRef(loaderObj);
    if (target) {
        // The load ends with its target.
        auto* slot = target->AddComponent<WidgetSlot>();
        slot->onDestroyCb = [loaderRef] {
            if (engine::SceneObject* o = loaderRef.Get()) engine::Destroy(o);
        };
    }
    auto* loader = loaderObj->AddComponent<PlayerHeadCreater>();
    loader->onLoadHeadCompleted = [loaderRef, completion = std::move(completion)](bool ok) {
        if (engine::SceneObject* o = loaderRef.Get()) engine::Destroy(o);
        if (completion) completion(ok);
    };
    // Nothing here starts a load; the loader is handed back with its callbacks already set.
    return loader;
}

void HeadTextureCache::OnRelogin(const engine::ValueList&) {
    if (engine::SceneObject* root = headLoaderRoot_.Get()) engine::Destroy(root);
    headLoaderRoot_ = nullptr;
}

}  // namespace client
