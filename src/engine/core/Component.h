#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Routine;
class RoutineHandle;
class ObjectRemap;

namespace detail {
class SceneImpl;
class Lifecycle;
}  // namespace detail

// Something attached to a scene object. Game components derive from
// Behaviour (which adds the enabled flag) and override the lifecycle
// callbacks they need; the frame loop calls them (see Player).
//
// Lifecycle: Awake runs at once when the component is added; OnEnable runs
// whenever it becomes enabled on an active object (at once on add if so);
// Start runs once, in the start phase of the next frame, before its first
// Update; OnDisable when it stops being enabled and active; OnDestroy once,
// when it is destroyed (after OnDisable).
//
// Copying (Instantiate): registered components are copied with their copy
// constructor; every registered Ref field that points into the copied tree
// is redirected to the copy. Unregistered components override Clone (and
// RemapReferences for their Ref members) to be copyable.
class Component : public Object {
public:
    ~Component() override;

    // The object this component is attached to (null only while detached during a copy).
    SceneObject* sceneObject() const { return owner_; }
    Transform& transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    // The object's name, as scene objects give theirs.
    std::string ToString() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // True for Behaviours that are disabled; plain components are always enabled.
    bool isEnabledFlag() const { return enabled_; }
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }
    // True from Destroy() until the end of the frame that removes it.
    bool isDestroyPending() const { return destroyPending_; }

    // Runs the routine at once up to its first wait and keeps resuming it
    // from the frame loop. It stops when this component is destroyed or its
    // object becomes inactive (not when the component is merely disabled).
    // On an inactive object it logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A new, unattached copy of this component with its fields. The default
    // uses the copier of the registered type and throws std::logic_error for
    // an unregistered type.
    virtual std::unique_ptr<Component> Clone() const;
    // Redirects references to objects of the original tree to the copy. The
    // default walks the registered fields.
    virtual void RemapReferences(const ObjectRemap& remap);

    // The registered type name, or the C++ type name when not registered.
    std::string TypeName() const;

protected:
    Component() = default;
    // For copies: the copy is a new object (new identity, not attached, not started).
    Component(const Component& other) : Object(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // Only Behaviour exposes a setter; plain components stay enabled.
    bool enabled_ = true;

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class detail::SceneImpl;
    friend class detail::Lifecycle;

    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyPending_ = false;
    bool destroying_ = false;
    size_t slot_ = static_cast<size_t>(-1);  // index in the scene's component list
};

}  // namespace engine
