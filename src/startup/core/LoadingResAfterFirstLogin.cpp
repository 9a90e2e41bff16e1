#include "startup/core/LoadingResAfterFirstLogin.h"

#include <memory>

#include "engine/script/LuaState.h"
#include "engine/script/ScriptValue.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/core/GamePreloader.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"

namespace client {

bool LoadingResAfterFirstLogin::s_isFirstLoad = true;

namespace {
// Hands the step's completion to the scripts as a Lua function. Without a
// Lua state there is no one to call it: the step stays waiting, as it
// would for scripts that never call back.
void StartCfgUpdate(GamePreloader::Action done) {
    LuaManager* lua = LuaManager::Current();
    if (!lua) {
        GameLogger::LogError("LoadingResAfterFirstLogin: no Lua state for CfgUpdateMgr.Start");
        return;
    }
    engine::ScriptValue fn = lua->state().NewFunction([done](const engine::ValueList&) {
        if (done) done();
        return engine::ValueList{};
    });
    LuaCallHelper::CallLuaFunction("CfgUpdateMgr.Start",
                                   {engine::Value::Native(std::make_shared<engine::ScriptValue>(fn))});
}
}  // namespace

void LoadingResAfterFirstLogin::RunLoading(std::function<void()> done) {
    GamePreloader* p = GamePreloader::Create("PreloadingPanel2.prefab", std::move(done));
    p->AddAsyncStep(
        [](GamePreloader::Action stepDone) {
            AssetBundleMgr::instance().PreLoadAssetBundlePart4(std::move(stepDone));
        },
        0.01f);
    if (s_isFirstLoad) {
        p->AddStep(
            [] {
                const std::string path = ResourceManager::instance().id2uri(kWarmUpResId);
                AssetBundleMgr::instance().LoadAssetFromAssetBundle(path);
            },
            0.01f);
    }
    p->AddAsyncStep(StartCfgUpdate, 0.01f);
    p->Run();
    s_isFirstLoad = false;
}

}  // namespace client
