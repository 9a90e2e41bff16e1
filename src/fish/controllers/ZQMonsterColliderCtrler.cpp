/*
 * Gathers a fish's sphere colliders and hands their circles to hit detection. Init fills two
 * parallel lists, the colliders and their nodes; registering reads both, while unregistering needs
 * only the nodes. Take the circles back before running Init again, because removal walks the
 * current nodes.
 */
#include "fish/controllers/ZQMonsterColliderCtrler.h"

#include "engine/core/SceneObject.h"
#include "fish/world/FishCombatPort.h"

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

void ZQMonsterColliderCtrler::RegisterColliders() {
    if (registered_) UnregisterColliders();
    for (size_t i = 0; i < colliders_.size() && i < nodes_.size(); ++i) {
        engine::SphereCollider* c = colliders_[i].Get();
        engine::Transform* node = nodes_[i].Get();
        // The radius is worked out here once, so a later change of scale needs a new registration:
        // radius 0.5 at world scale 2 gives 1.
        if (c && node) FishCombatPort::AddFishCircle(node, c->radius * node->lossyScale().x);
    }
    registered_ = true;
}

void ZQMonsterColliderCtrler::UnregisterColliders() {
    for (const auto& node : nodes_)
        if (engine::Transform* t = node.Get()) FishCombatPort::RemoveFishCircle(t);
    registered_ = false;
}

}  // namespace client::ZQSystem
