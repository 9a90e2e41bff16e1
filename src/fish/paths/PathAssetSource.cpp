#include "fish/paths/PathAssetSource.h"

#include "engine/assets/AssetBundle.h"

namespace client {

bool KeptBundleSource::HasBundle() const {
    return static_cast<bool>(AssetBundleMgr::instance().*member_);
}

std::shared_ptr<const engine::Bytes> KeptBundleSource::Read(const std::string& name) {
    const auto& bundle = AssetBundleMgr::instance().*member_;
    if (!bundle) return nullptr;
    auto asset = bundle->LoadAsset(name, engine::AssetKind::Text);
    if (!asset) return nullptr;
    // The asset stays cached in its bundle; share its bytes with it.
    return std::shared_ptr<const engine::Bytes>(asset, &asset->bytes());
}

}  // namespace client
