/*
 * Turns resource ids into paths, and paths into assets or scene objects. Initialize reads the
 * table and then indexes its rows by path; the index holds plain pointers to rows of the table, so
 * the two are rebuilt together. Instantiate goes from id to path to bundle asset, then checks the
 * asset against the kind asked for. A miss gives an empty ResInstance, which callers must test.
 * FontLoader uses the same route for the one font it keeps.
 */
#include "startup/res/ResourceManager.h"

#include <charconv>
#include <typeindex>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ParamMgr.h"

namespace client {

namespace {

// Whether the template's root object carries a component of that type.
bool RootHolds(const engine::TemplateAsset& tmpl, std::type_index type) {
    // Looks at the root only, not at its children, and compares exact types, so a class derived
    // from the wanted one does not count. Entries with a null type are passed over.
    for (const auto& c : tmpl.GetTemplate().root().components)
        if (c.type && c.type->type() == type) return true;
    return false;
}

// The size test comes first because the subtraction would wrap round for a text shorter than the
// suffix. The comparison is case-sensitive: "a.Prefab" does not end with ".prefab".
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// ---- ResourceConfigItem

void ResourceConfigItem::OnItemParsed() {
    // Low-memory devices use the row's low-resolution variant.
    if (low && EngineUtils::IsLowDevice()) {
        // "UI/Bag.prefab" becomes "UI/Bag_low.prefab"; a path without a dot stays as it is. The
        // row's own path is changed, so a second call on the same row would add the suffix again.
        auto dot = editorPath.find_last_of('.');
        if (dot != std::string::npos) editorPath.insert(dot, "_low");
    }
    // Works on the path after the low-resolution change, so the name follows the variant:
    // "UI/Bag_low.prefab" gives "Bag_low".
    auto slash = editorPath.find_last_of('/');
    std::string file = slash == std::string::npos ? editorPath : editorPath.substr(slash + 1);
    auto dot = file.find_last_of('.');
    name = dot == std::string::npos ? file : file.substr(0, dot);

    // Cleared before the early return, so an empty scene text leaves an empty list and not one
    // holding 0.
    inScene.clear();
    if (scene.empty()) return;
    size_t start = 0;
    while (true) {
        size_t comma = scene.find(',', start);
        std::string part =
            scene.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::int32_t v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // The whole part must be a number: "12x" stops short of the end and " 4" fails on its
        // space, as from_chars skips no blanks.
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) {
            GameLogger::LogError("parse error, " + part);
            v = 0;
        }
        // A bad part still takes its place as 0, which keeps positions in step with the text:
        // "3,,x" gives 3, 0, 0 and two logged errors.
        inScene.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}

std::string ResourceConfigItem::ToString() const {
    return "id = " + std::to_string(id) + ",path = " + editorPath + ",description = " + description;
}

// ---- ResourceManager

ResourceManager& ResourceManager::instance() {
    static ResourceManager s;
    return s;
}

void ResourceManager::Reset() {
    // The atlas copies held by SpriteAtlasManager and the font held by FontLoader are not touched
    // here.
    table_.reset();
    pathMap_.clear();
    loaders_.clear();
    oninstanceObjEvent.clear();
}

void ResourceManager::Initialize() {
    // The index goes before the table is replaced, since its pointers lead into the old rows.
    // Subscribed handlers stay; only Reset removes those.
    pathMap_.clear();
    loaders_.clear();
    table_ = std::make_unique<ConfigFile<ResourceConfigItem>>("resources", true);
    for (auto& [key, row] : table_->GetAllItems()) {
        (void)key;
        // The first row met with a path keeps it. A later one is logged and left out of the index,
        // but can still be found by its id.
        if (pathMap_.contains(row->editorPath)) {
            GameLogger::LogError("Resources配置表有资源配置重复了, " + row->editorPath);
            continue;
        }
        pathMap_.emplace(row->editorPath, row.get());
    }
}

int ResourceManager::GetTotalCnt() const {
    return table_ ? static_cast<int>(table_->GetAllItems().size()) : 99999;
}

const ResourceConfigItem* ResourceManager::GetResourceItem(std::int32_t id) const {
    const ResourceConfigItem* row = table_ ? table_->GetItem(std::to_string(id)) : nullptr;
    if (!row) GameLogger::LogError("getResourceItem error, not contain id: " + std::to_string(id));
    return row;
}

const ResourceConfigItem* ResourceManager::GetResourceItem(const std::string& assetPath) const {
    auto it = pathMap_.find(assetPath);
    return it == pathMap_.end() ? nullptr : it->second;
}

void ResourceManager::WalkResourceItem(const std::function<void(const ResourceConfigItem&)>& action) const {
    if (!table_ || !action) return;
    for (auto& [key, row] : table_->GetAllItems()) {
        (void)key;
        action(*row);
    }
}

std::string ResourceManager::id2uri(std::int32_t id) const {
    const auto* row = GetResourceItem(id);
    return row ? row->editorPath : std::string();
}

bool ResourceManager::IsLoad(std::int32_t id) const {
    // Asks the table directly and not through GetResourceItem, so a query for an unknown id logs
    // nothing.
    const ResourceConfigItem* row = table_ ? table_->GetItem(std::to_string(id)) : nullptr;
    return loaders_.contains(row ? row->editorPath : std::string());
}

bool ResourceManager::IsLoad(const ResourceConfigItem* row) const {
    return !row || loaders_.contains(row->editorPath);
}

ResInstance ResourceManager::Instantiate(std::int32_t id, ResKind kind) {
    return Instantiate(id2uri(id), id, kind);
}

ResInstance ResourceManager::Instantiate(const std::string& assetPath, std::int32_t id, ResKind kind) {
    auto asset = AssetBundleMgr::instance().LoadAssetFromAssetBundle(assetPath);
    if (!asset) {
        // Called only for its log line, which tells an id without a row from a known row whose
        // asset could not be loaded.
        GetResourceItem(id);
        GameLogger::LogError("资源找不到, uri: " + assetPath);
        // An empty path is what id2uri returns for an unknown id, so that case raises the event
        // too. A missing sound or material is only logged.
        if (assetPath.empty() || EndsWith(assetPath, ".prefab"))
            EventDispatcher::instance().DispatchEvent("INSTANTIATE_OBJ_ERROR", {engine::Value(assetPath)});
        return {};
    }
    // Null for an asset that is no template. From here on a kind that does not fit, such as
    // Material asked of a sound, gives an empty result without a log line or event.
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(asset);
    ResInstance out;
    switch (kind) {
        case ResKind::UIAtlas:
            // Shared by every caller: the loaded template itself, never a
            // copy; only a template that holds an atlas is one.
            if (tmpl && RootHolds(*tmpl, typeid(engine::UIAtlas))) out.asset = tmpl;
            break;
        case ResKind::UIFont:
            if (tmpl) out.asset = tmpl;
            break;
        case ResKind::Material:
            if (asset->kind() == engine::AssetKind::Material) out.asset = asset;
            break;
        case ResKind::AudioClip:
            if (asset->kind() == engine::AssetKind::AudioClip) out.asset = asset;
            break;
        case ResKind::AnimationClip:
            if (asset->kind() == engine::AssetKind::AnimationClip) out.asset = asset;
            break;
        case ResKind::SceneObject:
            // Each call makes another object, unlike the other kinds, which hand out a shared
            // reference.
            if (tmpl) out.object = tmpl->Instantiate();
            break;
    }
    return out;
}

engine::SceneObject* ResourceManager::InstantiateSceneObject(std::int32_t id) {
    return Instantiate(id, ResKind::SceneObject).object;
}

void ResourceManager::FreeResource(const std::string& assetPath, bool force) {
    // A loader that refuses to unload stays in the map. Erasing one drops its own reference to the
    // asset; other holders of the shared pointer keep theirs. An unknown path does nothing.
    auto it = loaders_.find(assetPath);
    if (it != loaders_.end() && it->second->Unload(force)) loaders_.erase(it);
}

void ResourceManager::FreeResource(std::int32_t id, bool force) {
    FreeResource(id2uri(id), force);
}

// ---- FontLoader

ResInstance FontLoader::s_normalFont;

void FontLoader::LoadFont(std::int32_t resId) {
    // Any other id is ignored and leaves the font already held in place.
    if (resId != GameDef::NORMAL_FONT) return;
    // The static member holds a shared reference, so the font stays alive until a later call
    // replaces it. A failed load replaces it with an empty result, which the assertion below
    // reports.
    s_normalFont = ResourceManager::instance().Instantiate(resId, ResKind::UIFont);
    GameLogger::Assert(static_cast<bool>(s_normalFont), "UIFont == null,resID:" + std::to_string(resId));
}

// ---- ResPathUtil

std::string ResPathUtil::GetResRelativePath(const std::string& name) {
    return "Assets/Resources/Res/" + name;
}

std::string ResPathUtil::GetStreamingAssetsUrl(const std::string& name) {
    return engine::Application::streamingAssetsPath() + "/" + name;
}

std::string ResPathUtil::GetRawAssetPath(const std::string& name) {
    return engine::Application::dataPath() +
           (GameDef::USE_RESOURCES_LOAD ? "/Resources/Res/" : "/RawAssets/") + name;
}

}  // namespace client
