/*
 * Looks a name up among the kept trees, then among the refused names, and only then loads and
 * parses its text asset.
 */
#include "fish/controllers/MonsterAiCache.h"

#include "engine/assets/AssetBundle.h"
#include "engine/bt/TreeAsset.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

MonsterAiCache& MonsterAiCache::instance() {
    static MonsterAiCache s;
    return s;
}

std::shared_ptr<const engine::ExternalTree> MonsterAiCache::GetExternalTree(const std::string& name) {
    if (auto it = trees_.find(name); it != trees_.end()) return it->second;
    if (refused_.count(name)) return nullptr;
    const auto& bundle = AssetBundleMgr::instance().aiAssetBundle;
    // An empty name or an unset bundle gives no asset and counts as missing, so the name stays
    // refused until Put or Clear.
    auto asset = !name.empty() && bundle ? bundle->LoadAsset<engine::TextAsset>(name, engine::AssetKind::Text)
                                         : nullptr;
    if (!asset) {
        GameLogger::LogError("can not find ai file, name: " + name);
        refused_.insert(name);
        return nullptr;
    }
    // Counts loaded assets, including those the reader then refuses.
    ++loads_;
    std::string error;
    std::shared_ptr<const engine::ExternalTree> tree = engine::TreeAsset::Read(name, asset->text(), &error);
    if (!tree) {
        GameLogger::LogError(error);
        refused_.insert(name);
        return nullptr;
    }
    trees_[name] = tree;
    return tree;
}

void MonsterAiCache::Put(const std::string& name, std::shared_ptr<const engine::ExternalTree> tree) {
    // Keeps a name in only one of the two collections.
    refused_.erase(name);
    trees_[name] = std::move(tree);
}

}  // namespace client
