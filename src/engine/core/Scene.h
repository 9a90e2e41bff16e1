#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Component;

namespace detail {
class SceneImpl;
class Lifecycle;
class RoutineScheduler;
}  // namespace detail

// The objects of a running scene: its root objects and, below them, the
// hierarchy. One scene is active at a time; the frame loop (Player) drives
// it, and SceneObject::Create, Find and the template loader use it.
class Scene {
public:
    explicit Scene(std::string name);
    // Destroys every object at once (OnDisable and OnDestroy run).
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The active scene (an empty "Main" scene is made on first use).
    static Scene& Active();
    // Destroys the active scene with all its objects, DontDestroyOnLoad ones
    // included, and makes a new empty one active. For tests and shutdown.
    static void ResetActive(std::string name = "Main");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Destroys every root at once except the DontDestroyOnLoad ones (as
    // loading a new scene does).
    void UnloadObjects();
    size_t objectCount() const { return objects_.size(); }

    // The first active object with this name, roots first and then depth
    // first; a name with '/' is a path from a root ("UI Root/Panel/Button",
    // a leading '/' allowed) and every object on it must be active.
    static SceneObject* Find(std::string_view nameOrPath);
    // The object at a slash path from a root, inactive objects included.
    static SceneObject* FindPath(std::string_view path);
    // Every object with this tag, active ones only.
    static std::vector<SceneObject*> FindWithTag(std::string_view tag);

private:
    friend class SceneObject;
    friend class detail::SceneImpl;
    friend class detail::Lifecycle;
    friend class Player;
    friend class Component;

    std::string name_;
    std::vector<SceneObject*> roots_;
    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects_;
    // Every awake component, in the order they were added; destroyed ones leave a null.
    std::vector<Component*> components_;
    size_t holes_ = 0;
    std::vector<Ref<Object>> pendingDestroy_;
    // Destroys asked for a later time (scaled game time, seconds).
    std::vector<std::pair<Ref<Object>, double>> timedDestroy_;
    // Destroyed objects and components, freed at the end of the frame.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::unique_ptr<detail::RoutineScheduler> routines_;
};

}  // namespace engine
