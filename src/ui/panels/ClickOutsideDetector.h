#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/render/BoxCollider.h"

namespace client {

// Runs `callback` when a press lands outside the box collider of its object
// and outside the box colliders of the objects in the ignore list (used to
// close pop-ups). Presses are the left mouse button going down and each new
// touch, read while the detector is active and enabled; touches already
// down when it comes on are not new. Template type name
// "ClickOutsideDetector", field "ignoreList" (paths or null).
class ClickOutsideDetector : public engine::Behaviour {
public:
    // Registers "ClickOutsideDetector" for templates.
    static void RegisterType();

    std::vector<engine::Ref<engine::Transform>> ignoreList;
    std::function<void()> callback;
    engine::Ref<engine::BoxCollider> ownCollider;
    // One per entry of the ignore list; empty where the entry has no box.
    std::vector<engine::Ref<engine::BoxCollider>> ignoreColliders;

    // Takes the list and finds its boxes at once.
    void SetIgnoreList(std::vector<engine::Ref<engine::Transform>> list);
    // Whether a screen point, carried into the box's local space through
    // the UI, lies inside the box on x and y.
    static bool ContainsScreenPoint(const engine::BoxCollider* box, const engine::Vector2& screen);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void FindColliders();
    void RememberTouches();
    std::vector<int> touchIds_;
};

}  // namespace client
