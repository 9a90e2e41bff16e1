#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

// The scripts open bundles through the bundle manager and unload them
// through it or through the bundle itself; both drop the manager's cache
// entry, so an unloaded bundle is never handed out again.
void RegisterAssetBundleMgrLua(engine::LuaState& state) {
    engine::LuaClass<engine::AssetBundle>(state, "")
        .Property("name", [](const engine::AssetBundle& b) { return b.name(); })
        .Method("Contains", [](const engine::AssetBundle& b, const std::string& n) { return b.Contains(n); })
        .Method("GetAllAssetNames", [](const engine::AssetBundle& b) { return b.GetAllAssetNames(); })
        .Method("Unload", [](engine::AssetBundle& b, bool unloadAllLoadedObjects) {
            if (!AssetBundleMgr::instance().UnloadAssetBundle(&b, unloadAllLoadedObjects))
                b.Unload(unloadAllLoadedObjects);
        });

    engine::LuaClass<AssetBundleMgr>(state, "AssetBundleMgr")
        .StaticProperty("instance", [] { return &AssetBundleMgr::instance(); })
        .Method("LoadAssetBundle", [](AssetBundleMgr& m, const std::string& path,
                                      bool mustExist) { return m.LoadAssetBundle(path, mustExist).get(); })
        .Method("UnloadAssetBundle",
                [](AssetBundleMgr& m, const std::string& path, bool unloadAllLoadedObjects) {
                    return m.UnloadAssetBundle(path, unloadAllLoadedObjects);
                });
}

}  // namespace client
