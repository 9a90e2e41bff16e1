/*
 * Implements the scene hierarchy: creating objects, switching them on and off, moving them between
 * parents, looking them up, copying whole trees and asking for their removal. Parent links, child
 * lists and the scene's root list are changed together, and RefreshActive then carries an active
 * state change down the subtree. Attaching a component and waking it are separate steps in
 * SceneImpl, which lets Instantiate build and remap a complete copy before callbacks run. The
 * Destroy functions check their argument here and leave the teardown to SceneImpl.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/detail/RoutineScheduler.h"
#include "engine/core/detail/SceneImpl.h"

namespace engine {

using detail::Lifecycle;
using detail::SceneImpl;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    // A destroyed parent counts as none, so the new object becomes a root of the active scene.
    if (parent && !parent->IsAlive()) parent = nullptr;
    Scene& scene = parent ? *parent->scene_ : Scene::Active();
    return SceneImpl::NewObject(scene, std::move(name), parent);
}

SceneObject::SceneObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
    // The Transform is held apart from components_ and goes through neither AttachSilently nor
    // Awaken, so its owner and awake flag are set by hand.
    transform_.reset(new Transform());
    transform_->owner_ = this;
    transform_->awoken_ = true;
}

SceneObject::~SceneObject() = default;

namespace {
// A copy of up to 16 pointers on the stack, more on the heap.
template <class T>
class SmallCopy {
public:
    explicit SmallCopy(size_t n) : n_(n) {
        // 16 items still fit inline; 17 go to the heap. The inline slots start uninitialised, so
        // the caller must fill all n before iterating.
        if (n > kInline) heap_.resize(n);
    }
    T& operator[](size_t i) { return n_ > kInline ? heap_[i] : inline_[i]; }
    T* begin() { return n_ > kInline ? heap_.data() : inline_; }
    T* end() { return begin() + n_; }

private:
    static constexpr size_t kInline = 16;
    size_t n_;
    T inline_[kInline];
    std::vector<T> heap_;
};
}  // namespace

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || !IsAlive()) return;
    activeSelf_ = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children derive their state from this flag, so when it stays the same nothing below can
    // change either. Setting activeSelf_ under an inactive parent therefore ends here, without
    // callbacks.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshots, since the callbacks may add or remove components and
    // children; small ones stay on the stack, so that pooled objects going
    // in and out of use each frame allocate nothing.
    SmallCopy<Component*> comps(components_.size());
    for (size_t i = 0; i < components_.size(); ++i) comps[i] = components_[i].get();
    // Routines of all the components stop before the first RefreshEnabled call below.
    if (!now)
        for (Component* c : comps) SceneImpl::StopRoutines(c);
    // An earlier callback in this loop may have destroyed a later component, so each is checked
    // again. Components not yet awake are skipped, which keeps a copy silent while Instantiate
    // moves it into place.
    for (Component* c : comps)
        if (c->IsAlive() && c->awoken_ && !c->destroying_) Lifecycle::RefreshEnabled(c);
    SmallCopy<SceneObject*> kids(children_.size());
    // A callback may also destroy or reparent a child; one that moved away is left out, as
    // SetParent has already refreshed it under its new parent.
    for (size_t i = 0; i < children_.size(); ++i) kids[i] = children_[i];
    for (SceneObject* ch : kids)
        if (ch->IsAlive() && ch->parent_ == this) ch->RefreshActive();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (!IsAlive()) return;
    if (parent && !parent->IsAlive()) parent = nullptr;
    if (parent == parent_) return;
    // IsChildOf counts the object itself, so this also refuses making an object its own parent.
    if (parent && parent->IsChildOf(this)) {
        Console::LogError("SetParent: \"" + name_ + "\" cannot become a child of its own descendant \"" +
                              parent->name_ + "\"",
                          this);
        return;
    }
    if (parent && parent->scene_ != scene_) {
        Console::LogError("SetParent: \"" + parent->name_ + "\" belongs to another scene", this);
        return;
    }
    // World values are read before the links change, while the old parent still applies.
    Vector3 pos = transform_->position();
    Quaternion rot = transform_->rotation();
    Vector3 scale = transform_->lossyScale();

    auto& fromList = parent_ ? parent_->children_ : scene_->roots_;
    fromList.erase(std::remove(fromList.begin(), fromList.end(), this), fromList.end());
    parent_ = parent;
    (parent ? parent->children_ : scene_->roots_).push_back(this);

    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3::one;
        // Turns the world scale into a local one per axis: world 6 under a parent scale of 2 gives
        // 3. A parent scale of 0 keeps the 6 and avoids dividing by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        transform_->SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    RefreshActive();
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[index];
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

int SceneObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The object is already out of the list, so size() means last place. In A, B, C, moving A to 2
    // leaves B, C and gives B, C, A; 99 gives the same and -5 puts it first.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/Bar//Label" finds the same object as "Bar/Label".
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        // The first living child with the name is taken with no way back: if two children are
        // named "Bar" and only the second has a "Label", "Bar/Label" gives null.
        for (SceneObject* ch : cur->children_)
            if (ch->IsAlive() && ch->name_ == part) {
                next = ch;
                break;
            }
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::GetPath() const {
    std::string path = name_;
    for (const SceneObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) return nullptr;
    // On refusal the component is freed with the parameter that owns it, so the caller must not
    // keep a raw pointer to it.
    if (!IsAlive() || destroying_) {
        Console::LogError("AddComponent: \"" + name_ + "\" is destroyed", this);
        return nullptr;
    }
    Component* c = SceneImpl::AttachSilently(this, std::move(component));
    SceneImpl::Awaken(c);
    return c;
}

void SceneObject::RemoveComponent(Component* component) {
    // A component that belongs to another object is ignored.
    if (component && component->owner_ == this) SceneImpl::DestroyComponentNow(component);
}

Object* ObjectRemap::Map(const Object* original) const {
    for (auto& [from, to] : pairs_)
        if (from == original) return to;
    // Null makes Apply leave the reference alone, so references to objects outside the copied tree
    // still point at the originals.
    return nullptr;
}

void ObjectRemap::Add(const Object* original, Object* copy) {
    pairs_.emplace_back(original, copy);
}

namespace {

// Copies parents before children and records every original with its copy. References are not
// remapped here, since a component may refer to an object that is copied later.
SceneObject* CopyTree(const SceneObject* src, SceneObject* parent, Scene& scene, ObjectRemap& remap,
                      std::vector<std::pair<const Component*, Component*>>& comps) {
    SceneObject* dst = SceneImpl::NewObject(scene, src->name(), parent, src->activeSelf());
    dst->SetLayer(src->layer());
    dst->SetTag(src->tag());
    dst->transform().SetLocalPosition(src->transform().localPosition());
    dst->transform().SetLocalRotation(src->transform().localRotation());
    dst->transform().SetLocalScale(src->transform().localScale());
    remap.Add(src, dst);
    // GetComponents leaves the Transform out, so it needs its own pair.
    remap.Add(&src->transform(), &dst->transform());
    for (Component* c : src->GetComponents()) {
        Component* copy = SceneImpl::AttachSilently(dst, c->Clone());
        remap.Add(c, copy);
        comps.emplace_back(c, copy);
    }
    for (SceneObject* ch : src->children())
        if (ch->IsAlive()) CopyTree(ch, dst, scene, remap, comps);
    return dst;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Console::LogError("Instantiate: the original is missing or destroyed");
        return nullptr;
    }
    if (parent && !parent->IsAlive()) parent = nullptr;
    Scene& scene = parent ? *parent->scene() : Scene::Active();
    ObjectRemap remap;
    std::vector<std::pair<const Component*, Component*>> comps;
    // Built inactive so that nothing runs before the references are remapped.
    SceneObject* copy = nullptr;
    {
        // The holder also keeps the growing copy out of the original's child lists while they are
        // walked, even when `parent` lies inside the original.
        SceneObject* holder = SceneImpl::NewObject(scene, "", nullptr, false);
        try {
            copy = CopyTree(original, holder, scene, remap, comps);
        } catch (...) {
            // Nothing was awake yet: the partial copy goes without callbacks.
            SceneImpl::DestroyObjectNow(holder);
            throw;
        }
        for (auto& [from, to] : comps) to->RemapReferences(remap);
        copy->SetName(original->name() + "(Clone)");
        if (!parent) {
            copy->SetParent(nullptr, false);
            copy->transform().SetPosition(original->transform().position());
            copy->transform().SetRotation(original->transform().rotation());
        } else if (worldPositionStays) {
            // The copy becomes a root first so that it can take the original's world position and
            // rotation, which the second SetParent then preserves.
            copy->SetParent(nullptr, false);
            copy->transform().SetPosition(original->transform().position());
            copy->transform().SetRotation(original->transform().rotation());
            copy->SetParent(parent, true);
        } else {
            copy->SetParent(parent, false);
        }
        // The copy has left the holder by now, and the holder goes before AwakenTree, so no Awake
        // can find it in the scene.
        SceneImpl::DestroyObjectNow(holder);
    }
    SceneImpl::AwakenTree(copy);
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
    SceneObject* copy = Instantiate(original, parent, false);
    if (copy) {
        // Position and rotation are world values, even under a parent.
        copy->transform().SetPosition(position);
        copy->transform().SetRotation(rotation);
    }
    return copy;
}

void Destroy(Object* object) {
    if (object && object->IsAlive()) SceneImpl::MarkDestroyPending(object);
}

void Destroy(Object* object, float seconds) {
    if (!object || !object->IsAlive()) return;
    // Written as a negation so that NaN also destroys without a delay.
    if (!(seconds > 0)) {
        Destroy(object);
        return;
    }
    SceneImpl::MarkDestroyAt(object, Time::timeAsDouble() + seconds);
}

void DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* o = dynamic_cast<SceneObject*>(object))
        SceneImpl::DestroyObjectNow(o);
    else if (auto* c = dynamic_cast<Component*>(object))
        SceneImpl::DestroyComponentNow(c);
    else
        Console::LogError("DestroyImmediate: only scene objects and components can be destroyed");
}

void DontDestroyOnLoad(SceneObject* object) {
    if (!object || !object->IsAlive()) return;
    if (object->parent()) {
        Console::LogWarning("DontDestroyOnLoad only works for root objects: \"" + object->name() + "\"",
                            object);
        return;
    }
    detail::SceneImpl::SetPersistent(object);
}

}  // namespace engine
