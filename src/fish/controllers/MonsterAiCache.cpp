#include "fish/controllers/MonsterAiCache.h"

#include "engine/assets/AssetBundle.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

MonsterAiCache& MonsterAiCache::instance() {
    static MonsterAiCache s;
    return s;
}

std::shared_ptr<const engine::ExternalTree> MonsterAiCache::GetExternalTree(const std::string& name) {
    if (auto it = trees_.find(name); it != trees_.end()) return it->second;
    const auto& bundle = AssetBundleMgr::instance().aiAssetBundle;
    if (!name.empty() && bundle && bundle->LoadAsset(name, engine::AssetKind::Text)) {
        auto tree = std::make_shared<engine::ExternalTree>(name);
        trees_[name] = tree;
        return tree;
    }
    GameLogger::LogError("can not find ai file, name: " + name);
    return nullptr;
}

void MonsterAiCache::Put(const std::string& name, std::shared_ptr<const engine::ExternalTree> tree) {
    trees_[name] = std::move(tree);
}

}  // namespace client
