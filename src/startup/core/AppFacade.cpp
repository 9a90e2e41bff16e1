#include "startup/core/AppFacade.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/script/ScriptLoader.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/GameLogger.h"
#include "net/http/NoticePicCache.h"
#include "net/socket/NetworkManager.h"
#include "startup/lua/LuaLoopRunner.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/AssetBundleMgr.h"

namespace client {

namespace {
std::unique_ptr<AppFacade>& Holder() {
    static std::unique_ptr<AppFacade> s;
    return s;
}

AppFacade::UpdateBundleCheck& UpdateCheck() {
    static AppFacade::UpdateBundleCheck s;
    return s;
}

std::map<std::string, engine::Value>& Managers() {
    static std::map<std::string, engine::Value> s;
    return s;
}

engine::Ref<engine::SceneObject>& ManagerObject() {
    static engine::Ref<engine::SceneObject> s;
    return s;
}

engine::ScriptLoader::Source BundleSource(std::shared_ptr<engine::AssetBundle> bundle) {
    return [bundle](const std::string& path) -> std::optional<std::string> {
        auto bytes = bundle->ReadEntry(path);
        if (!bytes) return std::nullopt;
        return std::string(bytes->begin(), bytes->end());
    };
}
}  // namespace

// ---- Facade ----

engine::SceneObject* Facade::GetManagerObject() {
    auto& ref = ManagerObject();
    if (engine::SceneObject* go = ref.Get()) return go;
    engine::SceneObject* go = engine::Scene::Find("GameManager");
    if (!go) go = engine::SceneObject::Create("GameManager");
    ref = engine::Ref<engine::SceneObject>(go);
    return go;
}

void Facade::AddManager(const std::string& name, const engine::Value& object) {
    Managers().emplace(name, object);
}

engine::Value Facade::GetManager(const std::string& name) {
    auto it = Managers().find(name);
    return it == Managers().end() ? engine::Value() : it->second;
}

void Facade::RemoveManager(const std::string& name) {
    auto it = Managers().find(name);
    if (it == Managers().end()) return;
    if (auto* b = it->second.As<engine::Behaviour>()) engine::Destroy(b);
    Managers().erase(it);
}

void Facade::ResetForTests() {
    Managers().clear();
    ManagerObject() = {};
}

// ---- AppFacade ----

AppFacade& AppFacade::Instance() {
    auto& h = Holder();
    if (!h) h.reset(new AppFacade());
    return *h;
}

AppFacade* AppFacade::Current() {
    return Holder().get();
}

void AppFacade::SetUpdateBundleCheck(UpdateBundleCheck check) {
    UpdateCheck() = std::move(check);
}

void AppFacade::RegisterScriptSources() {
    auto& loader = engine::ScriptLoader::Instance();
    loader.ClearSources();
    auto& mgr = AssetBundleMgr::instance();
    if (auto update = mgr.luaUpdateAssetBundle) {
        // Downloaded code: it runs only when the installer's check accepts it.
        if (!UpdateCheck() || UpdateCheck()(*update))
            loader.AddSource(BundleSource(update));
        else
            GameLogger::LogError("AppFacade: the Lua update bundle failed its check and is not used");
    }
    if (mgr.luaScriptsAssetBundle)
        loader.AddSource(BundleSource(mgr.luaScriptsAssetBundle));
    else
        GameLogger::LogError("AppFacade: the Lua scripts bundle is not loaded");
    if (mgr.luaCfgAssetBundle)
        loader.AddSource(BundleSource(mgr.luaCfgAssetBundle));
    else
        GameLogger::LogError("AppFacade: the Lua configuration bundle is not loaded");
}

void AppFacade::StartUp(std::function<void()> done) {
    if (started_) return;
    started_ = true;
    RegisterScriptSources();
    NetworkManager::GetInstance();
    LuaManager& lua = LuaManager::GetInstance();
    lua.StartMain([done = std::move(done)] {
        LocalizationMgr::instance().TranslateLuaCfg();
        NetworkManager::GetInstance().OnInit();
        NoticePicCache::instance().ClearIfExpired(NoticePicCache::kClearPeriod);
        if (done) done();
    });
}

void AppFacade::LuaUpdate() {
    LuaLoopRunner::GetInstance().Tick();
}

void AppFacade::LuaLateUpdate() {
    LuaLoopRunner::GetInstance().LateTick();
}

void AppFacade::LuaFixedUpdate() {
    LuaLoopRunner::GetInstance().FixedTick();
}

void AppFacade::Close() {
    LuaLoopRunner::GetInstance().Destroy();
    LuaManager::Close();
}

void AppFacade::Shutdown() {
    auto& h = Holder();
    if (!h) return;
    h->Close();
    h.reset();
}

}  // namespace client
