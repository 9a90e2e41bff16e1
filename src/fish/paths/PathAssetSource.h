#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Bytes.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

// Where a path library reads its assets' bytes by asset name.
class PathAssetSource {
public:
    virtual ~PathAssetSource() = default;
    // False while the bundle is not loaded.
    virtual bool HasBundle() const = 0;
    // The bytes of the asset of that name, or none.
    virtual std::shared_ptr<const engine::Bytes> Read(const std::string& name) = 0;
};

// One of the bundles the asset bundle manager keeps (the path bundle, the
// formation path bundle), read when asked, so a bundle loaded later counts.
class KeptBundleSource : public PathAssetSource {
public:
    explicit KeptBundleSource(AssetBundleMgr::BundlePtr AssetBundleMgr::*member) : member_(member) {}
    bool HasBundle() const override;
    std::shared_ptr<const engine::Bytes> Read(const std::string& name) override;

private:
    AssetBundleMgr::BundlePtr AssetBundleMgr::*member_;
};

}  // namespace client
