/*
 * Walks a scene object tree with a caller's action and finds the monster unit behind a transform,
 * doing nothing for null arguments.
 */
#include "foundation/config/SceneObjectExt.h"

#include <vector>

namespace client {

void SceneObjectExt::ForEachInHierarchy(engine::SceneObject* object,
                                        const std::function<void(engine::SceneObject*)>& action) {
    if (!object || !action) return;
    // An explicit stack, so that deep hierarchies cannot exhaust the call stack.
    std::vector<engine::SceneObject*> pending{object};
    while (!pending.empty()) {
        engine::SceneObject* o = pending.back();
        pending.pop_back();
        action(o);
        // Read after the action has run on the parent, so the action must leave that object alive.
        const auto& children = o->children();
        // Pushed in reverse because the stack pops its last entry first: with children A and B, B
        // goes in before A, so A's whole subtree is visited before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
}

ZQSystem::ZQMonsterUnit* SceneObjectExt::GetMonsterUnit(engine::Transform* transform) {
    if (!transform) return nullptr;
    auto* holder = transform->GetComponent<IMonsterUnitHolder>();
    return holder ? holder->monsterUnit() : nullptr;
}

}  // namespace client
