#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SphereCollider.h"

namespace client::ZQSystem {

class ZQMonsterUnit;

// The base of a fish's collider controller: the fish's active sphere
// colliders and their nodes, in subtree order, and whether their circles
// are registered with hit detection.
class ZQMonsterColliderCtrler {
public:
    virtual ~ZQMonsterColliderCtrler() = default;

    virtual void Init(engine::Transform* root, ZQMonsterUnit* unit);
    virtual void Enable() { RegisterColliders(); }
    virtual void Disable() { UnregisterColliders(); }
    virtual void RegistEvent() {}
    virtual void UnregistEvent() {}
    virtual void DisableCollider() { UnregisterColliders(); }
    // Every active sphere collider under the root and, in the same order, its node.
    virtual std::vector<engine::Ref<engine::Transform>> CollectColliders(engine::Transform* root);
    // Hands every collider's circle (its radius times its node's world scale
    // x) to hit detection; circles registered before are taken back first,
    // so a node never has two.
    virtual void RegisterColliders();
    // Takes back the circle of every collider node; harmless when none is registered.
    virtual void UnregisterColliders();

    bool IsRegistered() const { return registered_; }
    const std::vector<engine::Ref<engine::Transform>>& GetMonsterColliderTrans() const { return nodes_; }
    const std::vector<engine::Ref<engine::SphereCollider>>& colliders() const { return colliders_; }
    engine::Transform* GetFollowTargetCol() const { return followTarget_.Get(); }
    void SetFollowTargetCol(engine::Transform* node) { followTarget_ = node; }

protected:
    ZQMonsterUnit* unit_ = nullptr;
    std::vector<engine::Ref<engine::Transform>> nodes_;
    std::vector<engine::Ref<engine::SphereCollider>> colliders_;
    engine::Ref<engine::Transform> followTarget_;
    bool registered_ = false;
};

}  // namespace client::ZQSystem
