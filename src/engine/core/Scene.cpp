/*
 * Owns the objects of a scene and carries out the life cycle of its components, from waking to the
 * release of memory. The scene holds its objects, each object holds its components, and a flat
 * list of awoken components serves the frame loop. Destruction has three stages: an item is marked
 * pending, then it gets its callbacks and is marked dead, and finally Collect frees it. The dead
 * lists bridge the last two, so a callback may destroy its own component while code further up the
 * stack still uses the pointer.
 */
#include "engine/core/Scene.h"

#include <cxxabi.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TracedError.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneImpl.h"

namespace engine {

namespace {
std::unique_ptr<Scene>& ActiveSlot() {
    static std::unique_ptr<Scene> s;
    return s;
}

void CollectSubtree(SceneObject* o, std::vector<SceneObject*>& out) {
    // Parents come before their children. The result is a snapshot of plain pointers, so callers
    // that run callbacks must expect objects to die or be added meanwhile.
    out.push_back(o);
    for (SceneObject* ch : o->children()) CollectSubtree(ch, out);
}

SceneObject* FindActiveByName(SceneObject* o, std::string_view name) {
    // An inactive or dead object hides its whole subtree from the search.
    if (!o->activeInHierarchy() || !o->IsAlive()) return nullptr;
    if (o->name() == name) return o;
    for (SceneObject* ch : o->children())
        if (SceneObject* f = FindActiveByName(ch, name)) return f;
    return nullptr;
}

SceneObject* FindByPath(std::string_view path, bool activeOnly) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // "a/b/c" splits into the root name "a" and the rest "b/c", which is looked up below that
    // root. Several roots may share a name, so a miss under one moves on to the next.
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (SceneObject* r : Scene::Active().roots()) {
        if (!r->IsAlive() || r->name() != first) continue;
        SceneObject* f = r->Find(rest);
        if (!f) continue;
        if (activeOnly && !f->activeInHierarchy()) continue;
        return f;
    }
    return nullptr;
}

void CollectTagged(SceneObject* o, std::string_view tag, std::vector<SceneObject*>& out) {
    if (!o->activeInHierarchy() || !o->IsAlive()) return;
    if (o->tag() == tag) out.push_back(o);
    for (SceneObject* ch : o->children()) CollectTagged(ch, tag, out);
}
}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)), routines_(std::make_unique<detail::RoutineScheduler>()) {}

Scene::~Scene() {
    // OnDestroy may make new objects; give up after a few rounds.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) {
        // A copy, because DestroyObjectNow removes the object from roots_.
        auto roots = roots_;
        for (SceneObject* r : roots) detail::SceneImpl::DestroyObjectNow(r);
    }
    // Routine frames go while the components they may refer to are still in memory; the dead and
    // living objects are freed after them.
    routines_->Clear();
    deadComponents_.clear();
    deadObjects_.clear();
    objects_.clear();
}

Scene& Scene::Active() {
    auto& s = ActiveSlot();
    if (!s) s = std::make_unique<Scene>("Main");
    return *s;
}

void Scene::ResetActive(std::string name) {
    auto& s = ActiveSlot();
    // The slot is already empty while the old scene is torn down. A callback that calls Active()
    // then gets a fresh "Main" scene, which the next line replaces.
    s.reset();
    s = std::make_unique<Scene>(std::move(name));
}

void Scene::UnloadObjects() {
    auto roots = roots_;
    for (SceneObject* r : roots)
        if (r->IsAlive() && !r->dontDestroyOnLoad()) detail::SceneImpl::DestroyObjectNow(r);
}

SceneObject* Scene::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, true);
    auto roots = Active().roots_;
    for (SceneObject* r : roots)
        if (SceneObject* f = FindActiveByName(r, nameOrPath)) return f;
    return nullptr;
}

SceneObject* Scene::FindPath(std::string_view path) {
    return FindByPath(path, false);
}

std::vector<SceneObject*> Scene::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (SceneObject* r : Active().roots_) CollectTagged(r, tag, out);
    return out;
}

namespace detail {

void Lifecycle::Invoke(Component* c, Callback cb) {
    // Indexed by the Callback value, so the names must stay in the order of that enum.
    static const char* const kNames[] = {"Awake",      "OnEnable",    "Start",     "Update",
                                         "LateUpdate", "FixedUpdate", "OnDisable", "OnDestroy"};
    try {
        switch (cb) {
            case Callback::Awake:
                c->Awake();
                break;
            case Callback::OnEnable:
                c->OnEnable();
                break;
            case Callback::Start:
                c->Start();
                break;
            case Callback::Update:
                c->Update();
                break;
            case Callback::LateUpdate:
                c->LateUpdate();
                break;
            case Callback::FixedUpdate:
                c->FixedUpdate();
                break;
            case Callback::OnDisable:
                c->OnDisable();
                break;
            case Callback::OnDestroy:
                c->OnDestroy();
                break;
        }
    } catch (...) {
        // The exception stops here, so one failing component cannot cut short the frame or a
        // destruction under way.
        LogCaught(Where(c, kNames[static_cast<int>(cb)]));
    }
}

void Lifecycle::InvokePause(Component* c, bool paused) {
    try {
        c->OnApplicationPause(paused);
    } catch (...) {
        LogCaught(Where(c, "OnApplicationPause"));
    }
}

void Lifecycle::InvokeFocus(Component* c, bool focused) {
    try {
        c->OnApplicationFocus(focused);
    } catch (...) {
        LogCaught(Where(c, "OnApplicationFocus"));
    }
}

void Lifecycle::LogCaught(const std::string& where) {
    try {
        // Rethrows the exception being handled to find its type. This may be called only from
        // within a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const TracedError& e) {
        Console::LogException(e.what(), e.StackTrace().empty() ? where : e.StackTrace() + "\n" + where);
    } catch (const std::exception& e) {
        Console::LogException(e.what(), where);
    } catch (...) {
        Console::LogException("unknown exception", where);
    }
}

std::string Lifecycle::Where(const Component* c, const char* what) {
    // A null component is allowed: for "Update" it gives "at ?.Update (?)".
    std::string path = c && c->owner_ ? c->owner_->GetPath() : std::string("?");
    return "at " + (c ? c->TypeName() : std::string("?")) + "." + what + " (" + path + ")";
}

void Lifecycle::RefreshEnabled(Component* c) {
    // enabledCalled_ remembers which of the two callbacks ran last, so OnEnable and OnDisable
    // alternate however often this is called. It is set before the callback so that a nested call
    // finds nothing left to do.
    bool want = c->IsAlive() && c->awoken_ && !c->destroying_ && c->enabled_ && c->owner_ &&
                c->owner_->activeInHierarchy();
    if (want == c->enabledCalled_) return;
    c->enabledCalled_ = want;
    Invoke(c, want ? Callback::OnEnable : Callback::OnDisable);
}

SceneObject* SceneImpl::NewObject(Scene& scene, std::string name, SceneObject* parent, bool activeSelf) {
    std::unique_ptr<SceneObject> up(new SceneObject(std::move(name), &scene));
    SceneObject* o = up.get();
    o->activeSelf_ = activeSelf;
    o->parent_ = parent;
    // The flag is the object's own state combined with the parent's: an object active in itself
    // under an inactive parent starts inactive in the hierarchy.
    o->activeInHierarchy_ = activeSelf && (!parent || parent->activeInHierarchy_);
    (parent ? parent->children_ : scene.roots_).push_back(o);
    // This map holds the ownership; roots_, children_ and parent_ are plain pointers.
    scene.objects_.emplace(o, std::move(up));
    return o;
}

Component* SceneImpl::AttachSilently(SceneObject* o, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Sets owner and ownership but calls nothing; the component joins the scene's list only in
    // Awaken.
    raw->owner_ = o;
    o->components_.push_back(std::move(c));
    return raw;
}

void SceneImpl::Awaken(Component* c) {
    if (c->awoken_ || !c->IsAlive()) return;
    Scene& scene = *c->owner_->scene_;
    // Set before Awake runs, so a nested call returns at once. From here on components_[slot_]
    // must point to this component, which destruction and Collect rely on.
    c->awoken_ = true;
    c->slot_ = scene.components_.size();
    scene.components_.push_back(c);
    Lifecycle::Invoke(c, Callback::Awake);
    // Awake may have destroyed the component, in which case OnEnable must not follow.
    if (c->IsAlive() && !c->destroying_) Lifecycle::RefreshEnabled(c);
}

void SceneImpl::AwakenTree(SceneObject* root) {
    std::vector<SceneObject*> all;
    CollectSubtree(root, all);
    // An Awake may destroy objects or components still ahead in the walk; the Refs let those be
    // skipped. An object's components are listed only when its turn comes.
    std::vector<Ref<SceneObject>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (Component* p = c.Get(); p && !p->awoken_) Awaken(p);
    }
}

void SceneImpl::Kill(Object* o) {
    o->MarkDead();
}

void SceneImpl::StopRoutines(Component* c) {
    if (c->owner_) c->owner_->scene_->routines_->StopAll(c);
}

void SceneImpl::DestroyComponentNow(Component* c) {
    if (!c->IsAlive() || c->destroying_) return;
    if (dynamic_cast<Transform*>(c)) {
        Console::LogError("a Transform cannot be destroyed; destroy its object instead", c);
        return;
    }
    SceneObject* o = c->owner_;
    Scene& scene = *o->scene_;
    // Set before the callbacks, so destroying the component again from its own OnDisable or
    // OnDestroy does nothing.
    c->destroying_ = true;
    StopRoutines(c);
    // A component that was never awoken gets neither callback.
    if (c->awoken_) {
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Lifecycle::Invoke(c, Callback::OnDisable);
        }
        Lifecycle::Invoke(c, Callback::OnDestroy);
    }
    // Stopped a second time because the callbacks may have started new routines.
    StopRoutines(c);
    Kill(c);
    if (c->slot_ < scene.components_.size() && scene.components_[c->slot_] == c) {
        // The slot is emptied, not erased: erasing would shift the others, breaking their slot_
        // values and the frame loop's index. The holes are closed in Collect.
        scene.components_[c->slot_] = nullptr;
        ++scene.holes_;
    }
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            // Ownership moves to the dead list, so the memory outlasts any callback of this
            // component still on the stack.
            scene.deadComponents_.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
}

void SceneImpl::DestroyObjectNow(SceneObject* o) {
    if (!o->IsAlive() || o->destroying_) return;
    Scene& scene = *o->scene_;
    std::vector<SceneObject*> subtree;
    CollectSubtree(o, subtree);
    // The whole subtree is marked before the first callback, so a callback that destroys a child
    // returns early instead of taking it apart midway.
    for (SceneObject* x : subtree) x->destroying_ = true;
    // Returns a copy, since callbacks may add or remove components during the loops.
    auto componentsOf = [](SceneObject* x) {
        std::vector<Component*> v;
        for (auto& c : x->components_) v.push_back(c.get());
        return v;
    };
    // Disabling the whole subtree comes before the first OnDestroy below, so an OnDestroy can
    // count on its relatives having been disabled.
    for (SceneObject* x : subtree)
        for (Component* c : componentsOf(x)) {
            StopRoutines(c);
            if (c->awoken_ && c->enabledCalled_ && !c->destroying_) {
                c->enabledCalled_ = false;
                Lifecycle::Invoke(c, Callback::OnDisable);
            }
        }
    for (SceneObject* x : subtree)
        for (Component* c : componentsOf(x)) {
            if (c->destroying_) continue;
            c->destroying_ = true;
            if (c->awoken_) Lifecycle::Invoke(c, Callback::OnDestroy);
        }
    // Callbacks may have added children; they go too.
    subtree.clear();
    CollectSubtree(o, subtree);

    // Taken out of the parent's or the scene's list before the objects die, so that searches no
    // longer reach them.
    auto& fromList = o->parent_ ? o->parent_->children_ : scene.roots_;
    fromList.erase(std::remove(fromList.begin(), fromList.end(), o), fromList.end());
    o->parent_ = nullptr;

    for (SceneObject* x : subtree) {
        x->destroying_ = true;
        for (auto& c : x->components_) {
            Component* p = c.get();
            StopRoutines(p);
            p->destroying_ = true;
            Kill(p);
            if (p->slot_ < scene.components_.size() && scene.components_[p->slot_] == p) {
                scene.components_[p->slot_] = nullptr;
                ++scene.holes_;
            }
            scene.deadComponents_.push_back(std::move(c));
        }
        x->components_.clear();
        // The transform is held apart from components_, so it is marked dead separately.
        Kill(x->transform_.get());
        Kill(x);
        auto it = scene.objects_.find(x);
        if (it != scene.objects_.end()) {
            scene.deadObjects_.push_back(std::move(it->second));
            scene.objects_.erase(it);
        }
    }
}

void SceneImpl::MarkDestroyPending(Object* obj) {
    if (auto* o = dynamic_cast<SceneObject*>(obj)) {
        if (o->destroyPending_ || o->destroying_) return;
        std::vector<SceneObject*> subtree;
        CollectSubtree(o, subtree);
        for (SceneObject* x : subtree) {
            // The flag goes on the entire subtree at once, but only the top object is queued, as
            // destroying it takes the rest along. A second request returns early.
            x->destroyPending_ = true;
            for (auto& c : x->components_) c->destroyPending_ = true;
        }
        o->scene_->pendingDestroy_.emplace_back(obj);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Console::LogError("a Transform cannot be destroyed; destroy its object instead", c);
            return;
        }
        if (c->destroyPending_ || c->destroying_ || !c->owner_) return;
        c->destroyPending_ = true;
        c->owner_->scene_->pendingDestroy_.emplace_back(obj);
    } else {
        Console::LogError("Destroy: only scene objects and components can be destroyed");
    }
}

void SceneImpl::MarkDestroyAt(Object* obj, double due) {
    Scene* scene = nullptr;
    if (auto* o = dynamic_cast<SceneObject*>(obj))
        scene = o->scene_;
    else if (auto* c = dynamic_cast<Component*>(obj))
        scene = c->owner_ ? c->owner_->scene_ : nullptr;
    // Without a scene there is no timed list to join, so the object takes the path without a
    // delay.
    if (!scene) {
        MarkDestroyPending(obj);
        return;
    }
    scene->timedDestroy_.emplace_back(Ref<Object>(obj), due);
}

void SceneImpl::ProcessTimedDestroys(Scene& s, double frameEnd) {
    if (s.timedDestroy_.empty()) return;
    // Summed frame times fall a little short of the time they should reach.
    const double slack = 1e-6;
    std::vector<Ref<Object>> due;
    auto& list = s.timedDestroy_;
    for (size_t i = 0; i < list.size();) {
        if (!list[i].first) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (list[i].second <= frameEnd + slack) {
            // Due entries are gathered first and marked after the scan. The slack makes an entry
            // due at 2.0 go when the frame ends at 1.9999995.
            due.push_back(list[i].first);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (auto& r : due)
        if (Object* p = r.Get()) MarkDestroyPending(p);
}

void SceneImpl::ProcessPendingDestroys(Scene& s) {
    // An OnDestroy may queue further destroys, so the list is worked off in rounds. After 64
    // rounds the remainder stays queued for the next frame.
    for (int round = 0; round < 64 && !s.pendingDestroy_.empty(); ++round) {
        auto list = std::move(s.pendingDestroy_);
        s.pendingDestroy_.clear();
        for (auto& r : list)
            if (Object* p = r.Get()) DestroyImmediate(p);
    }
}

void SceneImpl::Collect(Scene& s) {
    // Dead memory is released here, so this must run when no callback of a dead component is on
    // the stack; Step calls it between callbacks.
    s.deadComponents_.clear();
    s.deadObjects_.clear();
    if (s.holes_ == 0) return;
    std::vector<Component*> kept;
    kept.reserve(s.components_.size() - s.holes_);
    for (Component* c : s.components_)
        if (c) {
            // Closes the holes and renumbers: [A, null, C] becomes [A, C], and the slot_ of C goes
            // from 2 to 1. Order is kept, so components are still called in the order they were
            // awoken.
            c->slot_ = kept.size();
            kept.push_back(c);
        }
    s.components_.swap(kept);
    s.holes_ = 0;
}

}  // namespace detail
}  // namespace engine
