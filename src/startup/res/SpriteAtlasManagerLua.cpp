/*
 * Lets scripts look up an atlas by sprite name and free one by resource id.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIAtlas.h"
#include "startup/res/SpriteAtlasManager.h"

namespace client {

void RegisterSpriteAtlasManagerLua(engine::LuaState& state) {
    // The string parameter selects the sprite-name overload of getAtlas; the overload by id is not
    // bound.
    engine::LuaClass<SpriteAtlasManager>(state, "SpriteAtlasManager")
        .StaticProperty("instance", [] { return &SpriteAtlasManager::instance(); })
        .Method("getAtlas", [](SpriteAtlasManager& m, const std::string& pic) { return m.getAtlas(pic); })
        .Method("FreeAtlas", [](SpriteAtlasManager& m, std::int32_t id) { m.FreeAtlas(id); });
}

}  // namespace client
