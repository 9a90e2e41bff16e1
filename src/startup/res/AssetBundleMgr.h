#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class AssetBundle;
class Object;
class SceneObject;
enum class AssetKind;
}  // namespace engine

namespace client {

class WidgetSlot;

// The kinds of regular resource bundles, in value order. The bundle of a
// kind is "res/" + the lower-cased name + ".bundle".
enum class ResBundleKind {
    Animation = 0,
    Atlas = 1,
    Audio = 2,
    Font = 3,
    Model = 4,
    Particle = 5,
    Prefab = 6,
    Texture = 7,
    UIPrefab = 8,
    Standalone = 9,
    GoldSoulExt = 10,
    Monster = 11,
    Monster_newyear = 12,
    Monster_midautumn = 13,
    Monster_christmas = 14,
    Cnt = 15,
};

// The one place that knows where bundles lie (update folder, package,
// first-resource folder), under which stored names, how an enciphered bundle
// is opened and which bundles stay open for the life of the process. Main
// thread only; every load is synchronous.
class AssetBundleMgr {
public:
    using BundlePtr = std::shared_ptr<engine::AssetBundle>;
    using AssetPtr = std::shared_ptr<engine::Object>;

    static AssetBundleMgr& instance();

    // Name tables.
    static std::string GetStreamFileName(const std::string& logicalName);
    static std::string GetTurnBundleNameRelative(const std::string& logicalPath);
    static std::string GetTurnBundleNameOnly(const std::string& bareName);
    static bool IsTurnBundleName();
    static bool IsResEncrypt();
    static bool IsBaseMoreExtEncrypt();

    // Locations of a stored relative path ("Assets/Resources/Res/" + name).
    static std::string GetExternalUrl(const std::string& relativePath);
    static std::string GetInternalUrl(const std::string& relativePath);

    // Opens (or returns the cached) bundle of a logical bundle path; none on failure.
    BundlePtr LoadAssetBundle(const std::string& logicalPath, bool mustExist);
    // The general single-asset entry: update override, "ext" bundle, then
    // the regular bundle of the asset's first folder. Cached, misses too.
    AssetPtr LoadAssetFromAssetBundle(const std::string& assetPath);
    AssetPtr LoadAsset(const std::string& assetPath, const std::string& bundleFolder, bool mustExist);
    static engine::AssetKind GetType(const std::string& assetPath);

    // The four preload runs; each starts at once and returns after its first step.
    void PreLoadAssetBundlePart1(std::function<void()> done);
    void PreLoadAssetBundlePart2(std::function<void()> done);
    void PreLoadAssetBundlePart3(std::function<void()> done);
    void PreLoadAssetBundlePart4(std::function<void()> done);
    // Destroys the routine host of the preload runs.
    void DestroyLoader();

    // Kept bundles, set by the preload runs (none before).
    BundlePtr essentialConfAssetBundle;
    BundlePtr unessentialConfAssetBundle;
    BundlePtr pathAssetBundle;
    BundlePtr aiAssetBundle;
    BundlePtr fpPathAssetBundle;
    BundlePtr faPathAssetBundle;
    BundlePtr luaScriptsAssetBundle;
    BundlePtr luaCfgAssetBundle;
    BundlePtr luaUpdateAssetBundle;

    // The single assets run 4 loads after its bundles.
    static const std::vector<std::string> s_preloadAssets;

private:
    AssetBundleMgr();
};

}  // namespace client
