/*
 * Looks paths up by name in a cache and, on a miss, reads the asset of that name and parses it as
 * a single path record.
 */
#include "fish/paths/FormationPathLib.h"

#include "engine/runtime/BinaryReader.h"
#include "engine/runtime/CompositeFormat.h"
#include "foundation/log/GameLogger.h"

namespace client {

FormationPathLib::FormationPathLib()
    : source_(std::make_unique<KeptBundleSource>(&AssetBundleMgr::faPathAssetBundle)) {}

FormationPathLib& FormationPathLib::instance() {
    static FormationPathLib lib;
    return lib;
}

void FormationPathLib::SetSource(std::unique_ptr<PathAssetSource> source) {
    source_ =
        source ? std::move(source) : std::make_unique<KeptBundleSource>(&AssetBundleMgr::faPathAssetBundle);
}

// source_ is kept, so the next request reads through the same source again.
void FormationPathLib::ResetForTests() {
    paths_.clear();
}

CPathPtr FormationPathLib::GetPath(const std::string& name) {
    if (auto it = paths_.find(name); it != paths_.end()) return it->second;
    if (!source_->HasBundle()) {
        GameLogger::LogError("null == pathAssetBundle");
        return nullptr;
    }
    auto bytes = source_->Read(name);
    if (!bytes) {
        GameLogger::LogError(engine::Format("Error！读取鱼阵的 路径文件失败，不存在路径文件 {0} ", name));
        return nullptr;
    }
    engine::BinaryReader reader(*bytes);
    CPathPtr path = CPath::ReadPathRecord(&reader, name);
    // A failed record leaves no entry, so each later request for that name reads and parses the
    // asset again.
    if (!path) return nullptr;
    // The find above missed, so this inserts the path and returns the cached pointer.
    return paths_.emplace(name, path).first->second;
}

}  // namespace client
