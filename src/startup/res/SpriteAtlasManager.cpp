/*
 * Finds the atlas for a sprite name in two steps: the sprite map gives a resource id, and the id
 * gives one live copy of the atlas template. Initialize fills the map, while the copies are made
 * on first request and cached by id. Copies survive scene changes, so they go only through
 * FreeAtlas, Reset or outside destruction, and the cache checks for the last of these. The
 * returned pointers are borrowed and must not be used after the atlas is freed.
 */
#include "startup/res/SpriteAtlasManager.h"

#include <charconv>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {

constexpr const char* kTableName = "picAtlasCfg";

// A whole-text 32-bit decimal integer, or nothing.
std::optional<std::int32_t> ParseId(std::string_view text) {
    // from_chars reports overflow and stops at the first odd character, so "3000000000", "12 " and
    // "+5" all give nothing. "-3" does parse; the lookup by sprite name turns such ids away later.
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace

SpriteAtlasManager& SpriteAtlasManager::instance() {
    static SpriteAtlasManager s;  // thread-safe first use
    return s;
}

void SpriteAtlasManager::Reset() {
    spriteMap_.reset();
    // The copies are marked to outlive scenes, so they are destroyed here explicitly; clearing the
    // cache alone would leave them in place.
    for (auto& [id, cached] : atlasCache_) {
        (void)id;
        if (auto* holder = cached.holder.Get()) engine::DestroyImmediate(holder);
    }
    atlasCache_.clear();
}

void SpriteAtlasManager::Initialize() {
    XmlCfgUtil::Reader reader = XmlCfgUtil::OpenEssentialReader(kTableName);
    // The old map is dropped even when the table could not be opened, so initialized() then turns
    // false. Cached atlases are kept.
    spriteMap_.reset();
    if (reader) spriteMap_ = ParsePicAtlasCfg(*reader);
}

SpriteAtlasManager::SpriteMap SpriteAtlasManager::ParsePicAtlasCfg(engine::XmlReader& reader) {
    SpriteMap map;
    XmlCfgUtil::ReadItems(reader, kTableName, [&](int row) {
        std::string pic = XmlCfgUtil::ReadString(reader, "pic", "");
        auto idText = reader.GetAttribute("id");
        std::optional<std::int32_t> id = idText ? ParseId(*idText) : std::nullopt;
        if (!id) {
            // One bad row must not cost the start-up step the whole table.
            GameLogger::LogError(
                "Config table " + std::string(kTableName) + ", row " + std::to_string(row) + ": " +
                (idText ? "id is not a decimal integer: \"" + std::string(*idText) + "\", pic: " + pic
                        : "id is missing, pic: " + pic) +
                "; the row is skipped");
            return;
        }
        // The name logged is that of the repeat's atlas, not of the one that stays mapped. It
        // comes from the resource table, so that should be loaded first; otherwise the text falls
        // back to the "<no resource ...>" form.
        if (map.contains(pic)) {
            const ResourceConfigItem* res = ResourceManager::instance().GetResourceItem(*id);
            std::string atlasName = res ? res->name : "<no resource " + std::to_string(*id) + ">";
            GameLogger::LogError("有精灵图重名, pic: " + pic + ", atlas: " + atlasName);
            return;
        }
        map.emplace(std::move(pic), *id);
    });
    return map;
}

engine::UIAtlas* SpriteAtlasManager::getAtlas(const std::string& picName) {
    // Stays -1 on each path that finds no mapping, so the single test below covers a missing map,
    // an empty name and an unknown sprite, as well as a row whose id is 0 or negative.
    std::int32_t atlasId = -1;
    if (!spriteMap_) {
        atlasId = -1;
    } else if (picName.empty()) {
        GameLogger::LogWarning("SpriteAtlasManager getAtlas Warning,picName:\"\"");
    } else if (auto it = spriteMap_->find(picName); it != spriteMap_->end()) {
        atlasId = it->second;
    } else {
        GameLogger::LogFormatError("SpriteAtlasManager getAtlas Error,picName:{0}", {engine::Value(picName)});
    }
    if (atlasId <= 0) {
        // An empty name has had its warning already, so it gets no error on top.
        if (!picName.empty()) GameLogger::LogError("atlasId <= 0, can not find pic atlas name = " + picName);
        return nullptr;
    }
    engine::UIAtlas* atlas = getAtlas(atlasId);
    if (!atlas)
        GameLogger::LogError("图集找不到，精灵图= " + picName + ", atlasId = " + std::to_string(atlasId));
    return atlas;
}

engine::UIAtlas* SpriteAtlasManager::getAtlas(std::int32_t atlasId) {
    if (auto it = atlasCache_.find(atlasId); it != atlasCache_.end()) {
        // An atlas destroyed from outside (a script, a scene reset) is fetched anew.
        engine::SceneObject* holder = it->second.holder.Get();
        // An object marked for destruction can still be reached through its reference, hence the
        // separate check. The atlas is tested too, as it may be gone while its holder lives on.
        if (holder && !holder->isDestroyPending() && it->second.atlas) return it->second.atlas.Get();
        atlasCache_.erase(it);
    }
    // A failure is not cached, so the next request for the same id tries the load again and logs
    // again.
    ResInstance res = ResourceManager::instance().Instantiate(atlasId, ResKind::UIAtlas);
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(res.asset);
    if (!tmpl) return nullptr;
    // One copy of the atlas template per id, kept across scenes and shared
    // by every sprite that uses it.
    engine::SceneObject* holder = tmpl->Instantiate();
    if (!holder) return nullptr;
    auto* atlas = holder->GetComponentInChildren<engine::UIAtlas>(true);
    if (!atlas) {
        // The copy already exists at this point; without this it would stay behind with nothing
        // referring to it.
        engine::DestroyImmediate(holder);
        return nullptr;
    }
    engine::DontDestroyOnLoad(holder);
    // Stored only after every check has passed, so an entry starts with both references set.
    atlasCache_[atlasId] = {engine::Ref<engine::SceneObject>(holder), engine::Ref<engine::UIAtlas>(atlas)};
    return atlas;
}

void SpriteAtlasManager::FreeAtlas(std::int32_t atlasId) {
    if (auto it = atlasCache_.find(atlasId); it != atlasCache_.end()) {
        // Destroyed at once and not at the end of the frame, so sprites must have let go of this
        // atlas before the call.
        if (auto* holder = it->second.holder.Get()) engine::DestroyImmediate(holder);
        atlasCache_.erase(it);
    }
    // Runs even when no copy was cached, because the resource may be held separately. An id
    // without a row logs the resource manager's miss error.
    ResourceManager::instance().FreeResource(atlasId);
}

}  // namespace client
