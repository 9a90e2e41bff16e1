#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/runtime/Bytes.h"

namespace engine {
class Asset;
class AssetBundle;
class SceneObject;
class Routine;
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
    using AssetPtr = std::shared_ptr<engine::Asset>;
    // Checks the bytes of a bundle file read from the persistent folder
    // (update or first-resource) before it is opened; false refuses it.
    using ExternalBundleCheck = std::function<bool(const std::string& path, const engine::Bytes& bytes)>;

    static AssetBundleMgr& instance();

    // Name tables (exact, case-sensitive keys).
    static std::string GetStreamFileName(const std::string& logicalName);
    static std::string GetTurnBundleNameRelative(const std::string& logicalPath);
    static std::string GetTurnBundleNameOnly(const std::string& bareName);
    static const std::vector<std::pair<std::string, std::string>>& TurnBundleNameTb();
    static const std::vector<std::pair<std::string, std::string>>& StreamFileTb();
    static bool IsTurnBundleName();
    static bool IsResEncrypt();
    static bool IsBaseMoreExtEncrypt();

    // "Assets/Resources/Res/" + the turned name of a logical bundle path.
    static std::string GetStoredRelativePath(const std::string& logicalPath);
    // Locations of a stored relative path R: the persistent folder + "/res/"
    // + lower-case(R), and the package path + "!assets/res/" + lower-case(R).
    static std::string GetExternalUrl(const std::string& relativePath);
    static std::string GetInternalUrl(const std::string& relativePath);
    // The streaming-assets URL of the same bundle, read as bytes.
    static std::string GetStreamingBundleUrl(const std::string& relativePath);
    // The persistent folder + "/first_res/" + file name.
    static std::string GetFirstResPath(const std::string& fileName);
    // The update-override location of a single asset.
    static std::string GetUpdateOverridePath(const std::string& assetPath);
    // The cache key of a logical bundle path: its file name without ".bundle"
    // ("res/font.bundle" -> "font"); bundles of the "ext" folder keep the folder
    // ("ext/font.bundle" -> "ext/font") so that they do not hide res bundles.
    static std::string BundleKey(const std::string& logicalPath);

    // Opens (or returns the cached) bundle of a logical bundle path; none on
    // failure (logged). With mustExist only the update folder counts.
    BundlePtr LoadAssetBundle(const std::string& logicalPath, bool mustExist);
    // The general single-asset entry: update override, "ext" bundle, then
    // the regular bundle of the asset's first folder. Cached, misses too.
    AssetPtr LoadAssetFromAssetBundle(const std::string& assetPath);
    AssetPtr LoadAsset(const std::string& assetPath, const std::string& bundleFolder, bool mustExist);
    static engine::AssetKind GetType(const std::string& assetPath);

    // The open bundle cached under a key, or none.
    BundlePtr GetCachedBundle(const std::string& key) const;

    // Unloads an open bundle (by logical path, or the bundle itself): it
    // leaves the cache and the kept bundles, so the next load opens it
    // afresh; with `unloadAllLoadedObjects` the assets loaded from it go too
    // (and leave the asset cache). False when no such bundle is open.
    bool UnloadAssetBundle(const std::string& logicalPath, bool unloadAllLoadedObjects);
    bool UnloadAssetBundle(engine::AssetBundle* bundle, bool unloadAllLoadedObjects);

    // Where bundle files of the persistent folder are checked before they are
    // opened (none: accepted as they are).
    static void SetExternalBundleCheck(ExternalBundleCheck check);

    // The four preload runs; each starts at once and returns after its first step.
    void PreLoadAssetBundlePart1(std::function<void()> done);
    void PreLoadAssetBundlePart2(std::function<void()> done);
    void PreLoadAssetBundlePart3(std::function<void()> done);
    void PreLoadAssetBundlePart4(std::function<void()> done);
    // Destroys the routine host of the preload runs; while other runs are
    // still in progress on it, it is destroyed when the last one ends.
    void DestroyLoader();
    // The routine host, or none.
    engine::SceneObject* loaderObject() const;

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
    static constexpr const char* kPasswordSetting = "resources.res_screct_key";

    // Forgets every cached bundle and asset, the kept bundles and the
    // routine host (for tests; the process never unloads).
    void ResetForTests();

private:
    AssetBundleMgr();
    struct RunGuard;

    BundlePtr OpenBundle(const std::string& relativePath, const std::string& location, bool internal);
    BundlePtr LoadEncryptedBundle(const std::string& relativePath, bool external);
    BundlePtr LoadBundleFromMemory(const std::string& relativePath, bool external);
    BundlePtr GetFromFirstRes(const std::string& fileName);
    AssetPtr LoadExternAsset(const std::string& assetPath);
    void StoreBundle(const std::string& key, BundlePtr bundle);
    // Makes the kept configuration bundles the source of the XML tables.
    static void InstallConfigTableSource();

    WidgetSlot* Host();
    void Progress(float share);
    void RunEnded();
    engine::Routine CoPreLoadAssetBundlePart1(std::function<void()> done);
    engine::Routine CoPreLoadAssetBundlePart2(std::function<void()> done);
    engine::Routine CoPreLoadAssetBundlePart3(std::function<void()> done);
    engine::Routine CoPreLoadAssetBundlePart4(std::function<void()> done);

    std::map<std::string, BundlePtr> bundles_;
    std::map<std::string, AssetPtr> assets_;
    // Folders whose extension bundle is not in the update folder.
    std::set<std::string> missingExt_;
    engine::Ref<engine::SceneObject> loader_;
    int activeRuns_ = 0;
    bool destroyWhenIdle_ = false;
};

}  // namespace client
