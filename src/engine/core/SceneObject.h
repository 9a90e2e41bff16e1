#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// An object of the scene: a name, an active flag, a layer and a tag, a place
// in the hierarchy (parent and ordered children), its Transform and its
// components. Created with SceneObject::Create (or Instantiate, or from a
// template) and owned by its scene; removed with Destroy / DestroyImmediate.
// Main thread only.
class SceneObject final : public Object {
public:
    // A new, active object in the active scene, under `parent` when given.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    ~SceneObject() override;

    std::string ToString() const override { return name_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Its own flag, and whether it and all its ancestors are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs OnEnable of the enabled components of every object that
    // becomes active in the hierarchy; deactivating runs OnDisable and stops
    // the routines of every object that becomes inactive.
    void SetActive(bool active);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }
    Scene* scene() const { return scene_; }

    // Hierarchy. SetParent(nullptr) makes it a root; a parent inside its own
    // subtree is refused with an error.
    SceneObject* parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* root();
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const SceneObject* ancestor) const;
    // A descendant by slash path relative to this object ("Bar/Label");
    // inactive objects included; "" is this object.
    SceneObject* Find(std::string_view path) const;
    // "Root/Parent/Name".
    std::string GetPath() const;

    // Components. AddComponent runs Awake at once and OnEnable if the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
        static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        return AddComponent(std::move(c)) ? raw : nullptr;
    }
    // Takes an unattached component (e.g. from the registry's factory); null on a destroyed object.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_.get();
        } else {
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
            return nullptr;
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // All components, in the order they were added (the Transform excluded).
    std::vector<Component*> GetComponents() const { return GetComponents<Component>(); }
    // This object first, then its descendants depth first; inactive objects
    // are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Destroys the component at once (OnDisable, OnDestroy).
    void RemoveComponent(Component* component);
    template <class T>
    bool RemoveComponent() {
        T* c = GetComponent<T>();
        if (!c) return false;
        RemoveComponent(c);
        return true;
    }

    // Kept when a new scene is loaded.
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    bool isDestroyPending() const { return destroyPending_; }

private:
    friend class Scene;
    friend class Component;
    friend class detail::SceneImpl;
    friend class detail::Lifecycle;
    SceneObject(std::string name, Scene* scene);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* ch : children_) ch->CollectInChildren(out, includeInactive);
    }
    void RefreshActive();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool destroying_ = false;
    bool dontDestroyOnLoad_ = false;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Maps objects of an original tree to their copies (Instantiate).
class ObjectRemap {
public:
    // The copy of `original`, or null when it is not part of the copied tree.
    Object* Map(const Object* original) const;
    template <class T>
    void Apply(Ref<T>& ref) const {
        if (T* p = ref.Get())
            if (Object* m = Map(p))
                if (T* t = dynamic_cast<T*>(m)) ref = Ref<T>(t);
    }
    void Add(const Object* original, Object* copy);

private:
    std::vector<std::pair<const Object*, Object*>> pairs_;
};

// A deep copy of `original` with its components and their fields. Without a
// parent the copy is a root at the original's world position and rotation;
// with a parent it keeps the original's local values unless
// worldPositionStays. The copy's root is named "<name>(Clone)". Components
// get Awake (and OnEnable when active) after the whole tree is built and its
// references remapped. Throws std::logic_error (building nothing) when a
// component cannot be copied.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                         bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
// Copies the component's object and returns the matching component of the copy.
template <class T, std::enable_if_t<std::is_base_of_v<Component, T>, int> = 0>
T* Instantiate(const T* original, SceneObject* parent = nullptr, bool worldPositionStays = false) {
    if (!original || !original->sceneObject()) return nullptr;
    const SceneObject* src = original->sceneObject();
    SceneObject* copy = Instantiate(src, parent, worldPositionStays);
    if constexpr (std::is_same_v<T, Transform>) {
        return &copy->transform();
    } else {
        // The same index among the components of the same type.
        auto all = src->GetComponents<T>();
        auto copies = copy->GetComponents<T>();
        for (size_t i = 0; i < all.size() && i < copies.size(); ++i)
            if (all[i] == original) return copies[i];
        return nullptr;
    }
}

// Removes the object (with its children) or component at the end of the
// frame: their OnDisable and OnDestroy run then and their Refs read as gone.
// Until then they stay in place but get no further updates or routine steps.
void Destroy(Object* object);
// The same, `seconds` of scaled game time from now: at the end of the first
// frame that reaches that time (0 or less: as Destroy). Destroying an object
// already destroyed, or asked for twice, is harmless: the earliest time wins.
void Destroy(Object* object, float seconds);
// The same, at once. The memory is kept until the end of the frame, so a
// component may destroy its own object and return safely.
void DestroyImmediate(Object* object);
// Keeps a root object (and its subtree) when a new scene is loaded.
void DontDestroyOnLoad(SceneObject* object);

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner_ ? owner_->GetComponents<T>() : std::vector<T*>{};
}

}  // namespace engine
