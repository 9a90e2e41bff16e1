#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/CfgEnum.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"
#include "startup/res/ResTypeLoader.h"

namespace engine {
class Asset;
class SceneObject;
}  // namespace engine

namespace client {

enum class ResType : std::int32_t {
    NormalPrefab = 0,
    UIAtlas = 1,
    UIPrefab = 2,
    Audio = 3,
    Particle = 4,
    Material = 5,
    Other = 6
};
CFG_ENUM(ResType, NormalPrefab, UIAtlas, UIPrefab, Audio, Particle, Material, Other)

// One row of the "resources" table: a resource id and its asset path.
class ResourceConfigItem : public ConfigItem {
public:
    std::int32_t id = 0;
    bool isInternal = true;
    std::string editorPath;
    std::string abName;
    bool unload = false;
    std::string description;
    ResType resType = ResType::NormalPrefab;
    std::string name;  // derived: file name of editorPath without extension
    bool isCache = false;
    std::string scene;
    std::vector<std::int32_t> inScene;  // derived from scene
    bool low = false;

    CFG_ITEM_FIELDS(ResourceConfigItem, id, isInternal, editorPath, abName, unload, description, resType,
                    isCache, scene, low)

    std::string GetKey() const override { return std::to_string(id); }
    // Low-resolution path, name, scene numbers.
    void OnItemParsed() override;
    // "id = {0},path = {1},description = {2}"
    std::string ToString() const;
};

// What a caller wants from a resource id.
enum class ResKind {
    SceneObject,  // a fresh copy of an object template
    UIAtlas,      // the shared atlas (no copy)
    UIFont,       // the shared font (no copy)
    Material,     // the shared material asset
    AudioClip,    // the shared sound asset
    AnimationClip,  // the shared ".anim" clip
};

// The result of Instantiate: a new scene object (SceneObject kind) or a
// shared asset (the other kinds); both empty for none.
struct ResInstance {
    engine::SceneObject* object = nullptr;
    std::shared_ptr<engine::Asset> asset;
    explicit operator bool() const { return object || asset; }
};

// Resource ids to object templates, atlases, fonts, materials and sounds,
// through the asset bundle manager. Main thread.
class ResourceManager {
public:
    using OnInstanceObj = std::function<void(const ResInstance&)>;

    static ResourceManager& instance();

    // Builds the table ("resources", essential bundle) and its maps; may run again.
    void Initialize();
    // The row count; 99999 before Initialize.
    int GetTotalCnt() const;

    // A miss logs "getResourceItem error, not contain id: " + id.
    const ResourceConfigItem* GetResourceItem(std::int32_t id) const;
    // Lookup by (final) asset path; silent.
    const ResourceConfigItem* GetResourceItem(const std::string& assetPath) const;
    void WalkResourceItem(const std::function<void(const ResourceConfigItem&)>& action) const;
    // The row's path; "" (after the miss error) for an unknown id.
    std::string id2uri(std::int32_t id) const;

    bool IsLoad(std::int32_t id) const;
    bool IsLoad(const ResourceConfigItem* row) const;

    ResInstance Instantiate(std::int32_t id, ResKind kind);
    // A miss logs "资源找不到, uri: " + path and, for a ".prefab" or empty path,
    // sends "INSTANTIATE_OBJ_ERROR" with the path.
    ResInstance Instantiate(const std::string& assetPath, std::int32_t id, ResKind kind);
    engine::SceneObject* InstantiateSceneObject(std::int32_t id);

    void FreeResource(const std::string& assetPath, bool force = true);
    void FreeResource(std::int32_t id, bool force = true);

    // Open to the scripts; nothing in the client raises it.
    std::vector<OnInstanceObj> oninstanceObjEvent;

    // Back to the empty state (tests).
    void Reset();

private:
    ResourceManager() = default;
    std::unique_ptr<ConfigFile<ResourceConfigItem>> table_;
    std::map<std::string, const ResourceConfigItem*> pathMap_;
    std::map<std::string, std::unique_ptr<ResTypeLoader>> loaders_;
};

// Loads the normal font (id GameDef::NORMAL_FONT) into s_normalFont.
class FontLoader {
public:
    static ResInstance s_normalFont;
    static void LoadFont(std::int32_t resId);
};

// Small path helpers.
class ResPathUtil {
public:
    // "Assets/Resources/Res/" + name
    static std::string GetResRelativePath(const std::string& name);
    // streaming-assets folder + "/" + name
    static std::string GetStreamingAssetsUrl(const std::string& name);
    static std::string GetConfigFilePath(const std::string& name) { return name; }
    // data path + "/Resources/Res/" + name (or "/RawAssets/" without resources loading)
    static std::string GetRawAssetPath(const std::string& name);
};

}  // namespace client
