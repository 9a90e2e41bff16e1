#pragma once

// Engine-internal: the operations behind the scene graph, the lifecycle and
// the frame loop. Not for game code.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine::detail {

enum class Callback {
    Awake,
    OnEnable,
    Start,
    Update,
    LateUpdate,
    FixedUpdate,
    OnDisable,
    OnDestroy,
};

class Lifecycle {
public:
    // Runs one callback guarded: an exception is logged and swallowed.
    static void Invoke(Component* c, Callback cb);
    static void InvokePause(Component* c, bool paused);
    static void InvokeFocus(Component* c, bool focused);
    static void StartNow(Component* c) {
        c->started_ = true;
        Invoke(c, Callback::Start);
    }
    // Runs OnEnable or OnDisable when the component's effective state changed.
    static void RefreshEnabled(Component* c);
    // Runs f guarded, logging an exception with `where`.
    template <class F>
    static bool Guarded(const std::string& where, F&& f);
    static void LogCaught(const std::string& where);
    static std::string Where(const Component* c, const char* what);
    // Can get per-frame callbacks now.
    static bool Live(const Component* c) {
        return c && c->IsAlive() && c->awoken_ && !c->destroyPending_ && !c->destroying_ && c->enabled_ &&
               c->owner_ && c->owner_->activeInHierarchy();
    }
};

template <class F>
bool Lifecycle::Guarded(const std::string& where, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        LogCaught(where);
        return false;
    }
}

class SceneImpl {
public:
    static Scene& SceneOf(const SceneObject* o) { return *o->scene_; }
    // A new object without any callback (it has no components yet).
    static SceneObject* NewObject(Scene& scene, std::string name, SceneObject* parent,
                                  bool activeSelf = true);
    // Attaches without Awake (building a copy or a template instance).
    static Component* AttachSilently(SceneObject* o, std::unique_ptr<Component> c);
    // Awake, then OnEnable when active and enabled.
    static void Awaken(Component* c);
    // Awakens every not yet awake component of the subtree, depth first.
    static void AwakenTree(SceneObject* root);
    static void DestroyObjectNow(SceneObject* o);
    static void DestroyComponentNow(Component* c);
    static void MarkDestroyPending(Object* o);
    // Destroy(o) once the scaled game time reaches `due`.
    static void MarkDestroyAt(Object* o, double due);
    // End of frame: marks the timed destroys due by `frameEnd` (scaled time).
    static void ProcessTimedDestroys(Scene& s, double frameEnd);
    // End of frame: runs the pending destroys (also those they cause).
    static void ProcessPendingDestroys(Scene& s);
    // Frees dead objects and closes the holes of the component list.
    static void Collect(Scene& s);
    static void StopRoutines(Component* c);
    static void Kill(Object* o);
    static void SetPersistent(SceneObject* o) { o->dontDestroyOnLoad_ = true; }
};

}  // namespace engine::detail
