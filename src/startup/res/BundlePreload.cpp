// The four preload runs of AssetBundleMgr: routines that open one bundle
// (or one pair) per frame so that the loading screens redraw between loads.
#include <cctype>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/WidgetSlot.h"

namespace client {

namespace {

const char* const kBundleKindNames[] = {
    "Animation",
    "Atlas",
    "Audio",
    "Font",
    "Model",
    "Particle",
    "Prefab",
    "Texture",
    "UIPrefab",
    "Standalone",
    "GoldSoulExt",
    "Monster",
    "Monster_newyear",
    "Monster_midautumn",
    "Monster_christmas",
};
static_assert(sizeof(kBundleKindNames) / sizeof(kBundleKindNames[0]) ==
              static_cast<size_t>(ResBundleKind::Cnt));

std::string KindBundlePath(int kind) {
    std::string name = kBundleKindNames[kind];
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "res/" + name + ".bundle";
}

}  // namespace

// Counts a run as in progress for as long as its routine frame lives, also
// when the routine is stopped with its host.
struct AssetBundleMgr::RunGuard {
    AssetBundleMgr* mgr;
    bool ended = false;
    explicit RunGuard(AssetBundleMgr* m) : mgr(m) { ++mgr->activeRuns_; }
    void End() {
        if (ended) return;
        ended = true;
        mgr->RunEnded();
    }
    ~RunGuard() {
        if (!ended) --mgr->activeRuns_;
    }
};

void AssetBundleMgr::InstallConfigTableSource() {
    XmlCfgUtil::SetTableTextProvider(
        [](bool essential, const std::string& tableName) -> std::optional<std::string> {
            AssetBundleMgr& m = instance();
            const BundlePtr& bundle = essential ? m.essentialConfAssetBundle : m.unessentialConfAssetBundle;
            if (!bundle) return std::nullopt;
            auto text = bundle->LoadAsset<engine::TextAsset>(tableName, engine::AssetKind::Text);
            if (!text) return std::nullopt;
            return text->text();
        });
}

WidgetSlot* AssetBundleMgr::Host() {
    if (engine::SceneObject* host = loader_.Get()) {
        if (auto* slot = host->GetComponent<WidgetSlot>()) return slot;
        return host->AddComponent<WidgetSlot>();
    }
    engine::SceneObject* host = engine::SceneObject::Create("preloaderRunner");
    loader_ = host;
    destroyWhenIdle_ = false;
    return host->AddComponent<WidgetSlot>();
}

engine::SceneObject* AssetBundleMgr::loaderObject() const {
    return loader_.Get();
}

void AssetBundleMgr::Progress(float share) {
    EventDispatcher::instance().DispatchEvent(std::string(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE),
                                              {engine::Value(share)});
}

void AssetBundleMgr::DestroyLoader() {
    engine::SceneObject* host = loader_.Get();
    if (!host) {
        loader_.Reset();
        return;
    }
    // Other runs still on the host would be stopped with it and their
    // callbacks never run: the host goes when the last of them ends.
    if (activeRuns_ > 0) {
        destroyWhenIdle_ = true;
        GameLogger::Log("DestroyLoader: " + std::to_string(activeRuns_) +
                        " preload run(s) still in progress, the loader goes when they end");
        return;
    }
    loader_.Reset();
    destroyWhenIdle_ = false;
    engine::DestroyImmediate(host);
}

void AssetBundleMgr::RunEnded() {
    --activeRuns_;
    if (activeRuns_ == 0 && destroyWhenIdle_) DestroyLoader();
}

void AssetBundleMgr::PreLoadAssetBundlePart1(std::function<void()> done) {
    Host()->StartRoutine(CoPreLoadAssetBundlePart1(std::move(done)));
}
void AssetBundleMgr::PreLoadAssetBundlePart2(std::function<void()> done) {
    Host()->StartRoutine(CoPreLoadAssetBundlePart2(std::move(done)));
}
void AssetBundleMgr::PreLoadAssetBundlePart3(std::function<void()> done) {
    Host()->StartRoutine(CoPreLoadAssetBundlePart3(std::move(done)));
}
void AssetBundleMgr::PreLoadAssetBundlePart4(std::function<void()> done) {
    Host()->StartRoutine(CoPreLoadAssetBundlePart4(std::move(done)));
}

engine::Routine AssetBundleMgr::CoPreLoadAssetBundlePart1(std::function<void()> done) {
    RunGuard guard(this);
    for (const char* path : {"res/font.bundle", "res/atlas.bundle", "res/standalone.bundle"}) {
        LoadAssetBundle(path, false);
        Progress(0.01f);
        co_await engine::NextFrame();
    }
    guard.End();
    if (done) done();
    GameLogger::Log("CoPreLoadAssetBundlePart1 done");
}

engine::Routine AssetBundleMgr::CoPreLoadAssetBundlePart2(std::function<void()> done) {
    RunGuard guard(this);
    const std::pair<const char*, BundlePtr AssetBundleMgr::*> steps[] = {
        {"config/essentialconfig.bundle", &AssetBundleMgr::essentialConfAssetBundle},
        {"config/unessentialconfig.bundle", &AssetBundleMgr::unessentialConfAssetBundle},
        {"config/path.bundle", &AssetBundleMgr::pathAssetBundle},
        {"config/ai.bundle", &AssetBundleMgr::aiAssetBundle},
        {"config/fp_path.bundle", &AssetBundleMgr::fpPathAssetBundle},
        {"config/fa_path.bundle", &AssetBundleMgr::faPathAssetBundle},
    };
    for (auto& [path, member] : steps) {
        this->*member = LoadAssetBundle(path, false);
        if (member == &AssetBundleMgr::essentialConfAssetBundle) InstallConfigTableSource();
        Progress(0.01f);
        co_await engine::NextFrame();
    }
    guard.End();
    if (done) done();
    GameLogger::Log("CoPreLoadAssetBundlePart2 done");
}

engine::Routine AssetBundleMgr::CoPreLoadAssetBundlePart3(std::function<void()> done) {
    RunGuard guard(this);
    luaScriptsAssetBundle = LoadAssetBundle("lua/lua_scripts.bundle", false);
    luaCfgAssetBundle = LoadAssetBundle("config/lua_cfg.bundle", false);
    Progress(0.02f);
    co_await engine::NextFrame();
    // Only a downloaded script update counts: the package has none.
    luaUpdateAssetBundle = LoadAssetBundle("lua/lua_update.bundle", true);
    Progress(0.02f);
    co_await engine::NextFrame();
    guard.End();
    if (done) done();
    GameLogger::Log("CoPreLoadAssetBundlePart3 done");
}

engine::Routine AssetBundleMgr::CoPreLoadAssetBundlePart4(std::function<void()> done) {
    RunGuard guard(this);
    for (int kind = 0; kind < static_cast<int>(ResBundleKind::Cnt); ++kind) {
        LoadAssetBundle(KindBundlePath(kind), false);
        Progress(0.03f);
        co_await engine::NextFrame();
    }
    for (const std::string& asset : s_preloadAssets) {
        LoadAssetFromAssetBundle(asset);
        Progress(0.01f);
        co_await engine::NextFrame();
    }
    guard.End();
    DestroyLoader();
    if (done) done();
    GameLogger::Log("CoPreLoadAssetBundlePart4 done");
}

}  // namespace client
