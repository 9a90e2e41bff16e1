#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class UILabel;
}

namespace client {

// Finds scene objects, components and labels by name below a root object,
// and sets the position, size or text of a child named by a slash path
// relative to the root (looked up directly, without search). Inactive
// objects are included everywhere. Main thread only.
class FindUtil {
public:
    // Names are compared exactly. Without depth-first: the root first, then
    // every object below it in hierarchy order. With depth-first: the root,
    // else each child searched the same way in turn, first hit wins.
    static engine::SceneObject* FindNamedObject(const engine::SceneObject* root, std::string_view name,
                                                bool depthFirst = false);
    // The label of the object found by FindNamedObject; none when missing or
    // without a label. A missing object is logged when asked for.
    static engine::UILabel* FindLabel(const engine::SceneObject* root, std::string_view name,
                                      bool logIfMissing = true);
    // The first component of kind T below the root whose object has the name.
    template <class T>
    static T* FindComponentByName(const engine::SceneObject* root, std::string_view name) {
        if (!root) return nullptr;
        for (T* c : root->GetComponentsInChildren<T>(true))
            if (c->sceneObject() && c->sceneObject()->name() == name) return c;
        return nullptr;
    }

    // Local position, then the sprite's size (truncated toward zero). The
    // child must carry a sprite.
    static void SetChildSprite(const engine::SceneObject* root, std::string_view path,
                               const engine::Vector2& size, const engine::Vector3& localPosition);
    static void SetChildLocalPos(const engine::SceneObject* root, std::string_view path,
                                 const engine::Vector3& localPosition);
    static void SetChildLabel(const engine::SceneObject* root, std::string_view path,
                              const std::string& text);
};

}  // namespace client
