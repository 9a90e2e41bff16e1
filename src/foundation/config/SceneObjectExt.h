#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace client {

namespace ZQSystem {
class ZQMonsterUnit;
}

// What a live fish's scene object carries for the helpers here: the fish
// world's runner component (MonsterRunner, a layer above) holds the unit.
class IMonsterUnitHolder {
public:
    virtual ~IMonsterUnitHolder() = default;
    virtual ZQSystem::ZQMonsterUnit* monsterUnit() const = 0;
};

// Helpers on scene objects and components.
struct SceneObjectExt {
    // T on the component's scene object, added when missing; enabled when
    // `enable` is set and T can be enabled. Nothing for no component.
    template <class T>
    static T* GetOrAddComponent(engine::Component* component, bool enable) {
        if (!component || !component->sceneObject()) return nullptr;
        T* t = GetOrAdd<T>(component->sceneObject());
        if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
            if (t && enable) t->SetEnabled(true);
        }
        return t;
    }

    // T on the object, added when missing, and enabled when T can be.
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject* object) {
        if (!object) return nullptr;
        T* t = GetOrAdd<T>(object);
        if constexpr (std::is_base_of_v<engine::Behaviour, T>) {
            if (t) t->SetEnabled(true);
        }
        return t;
    }

    template <class C>
    static C* SetLocalScale(C* component, float factor) {
        if (component) component->transform().SetLocalScale(engine::Vector3(factor, factor, factor));
        return component;
    }

    template <class C>
    static C* SetPosition(C* component, float x, float y, float z) {
        if (component) component->transform().SetLocalPosition(engine::Vector3(x, y, z));
        return component;
    }

    // The action on the object, then on each child's subtree in child order
    // (depth first, parent before children).
    static void ForEachInHierarchy(engine::SceneObject* object,
                                   const std::function<void(engine::SceneObject*)>& action);

    // The monster unit held by the MonsterRunner on that transform's object,
    // or nothing.
    static ZQSystem::ZQMonsterUnit* GetMonsterUnit(engine::Transform* transform);

private:
    template <class T>
    static T* GetOrAdd(engine::SceneObject* object) {
        T* t = object->GetComponent<T>();
        return t ? t : object->AddComponent<T>();
    }
};

}  // namespace client
