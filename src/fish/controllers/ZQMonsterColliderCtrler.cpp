#include "fish/controllers/ZQMonsterColliderCtrler.h"

#include "engine/core/SceneObject.h"

namespace client::ZQSystem {

void ZQMonsterColliderCtrler::Init(engine::Transform* root, ZQMonsterUnit* unit) {
    unit_ = unit;
    nodes_ = CollectColliders(root);
}

std::vector<engine::Ref<engine::Transform>> ZQMonsterColliderCtrler::CollectColliders(
    engine::Transform* root) {
    colliders_.clear();
    std::vector<engine::Ref<engine::Transform>> nodes;
    if (!root || !root->sceneObject()) return nodes;
    for (auto* c : root->sceneObject()->GetComponentsInChildren<engine::SphereCollider>(true)) {
        if (!c->isActiveAndEnabled()) continue;
        colliders_.emplace_back(c);
        nodes.emplace_back(&c->transform());
    }
    return nodes;
}

}  // namespace client::ZQSystem
