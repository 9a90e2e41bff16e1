#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Value.h"

namespace engine {
class AssetBundle;
class SceneObject;
}  // namespace engine

namespace client {

// Process-wide managers by name, on the scene object "GameManager".
class Facade {
public:
    static engine::SceneObject* GetManagerObject();
    // A second registration under one name is ignored.
    static void AddManager(const std::string& name, const engine::Value& object);
    // Nil when absent.
    static engine::Value GetManager(const std::string& name);
    // A behaviour component is destroyed as it is removed.
    static void RemoveManager(const std::string& name);
    static void ResetForTests();
};

// The application facade: brings the Lua side up once per run and forwards
// the per-frame ticks into Lua.
//
// StartUp: registers the Lua bundles of AssetBundleMgr as script sources
// (the update bundle first, when loaded and accepted, then the scripts
// bundle, then the configuration bundle), creates the network bridge and the
// Lua state, runs the file list across frames, "Main.lua" and `Main`, then
// starts the ticks, asks the scripts to localise their configuration, hooks
// the network bridge up, clears the notice pictures when fourteen days have
// passed since their last clearing and calls done.
class AppFacade : public Facade {
public:
    static AppFacade& Instance();
    // The instance when one exists, else null (never creates one).
    static AppFacade* Current();

    // The first call starts the Lua side and then runs done; later calls
    // return at once and never run their done.
    void StartUp(std::function<void()> done = nullptr);
    bool started() const { return started_; }

    // No-ops until `Main` has run. A script error throws engine::TracedError.
    void LuaUpdate();
    void LuaLateUpdate();
    void LuaFixedUpdate();

    void Close();
    // Closes and forgets the instance (tests, shutdown).
    static void Shutdown();

    // Where the Lua update bundle, downloaded code, is checked before its
    // scripts may run (the installer's record of what it installed). A
    // refused bundle is not registered: the packaged scripts run instead.
    // Without a check the bundle is accepted as the bundle manager opened it.
    using UpdateBundleCheck = std::function<bool(const engine::AssetBundle& bundle)>;
    static void SetUpdateBundleCheck(UpdateBundleCheck check);

private:
    AppFacade() = default;
    void RegisterScriptSources();
    bool started_ = false;
};

}  // namespace client
