#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace client {

// Runs `callback` when a press routed by the UI camera falls outside the
// object: outside the screen area of every active widget on the object and
// below it, and of every object in `ignoreList` and below it. Presses are
// the camera's: the left mouse button going down (when the camera uses the
// mouse) and each new touch. Only while the detector is active and enabled,
// and only presses that begin after it started. Template type name
// "ClickOutsideDetector", field "ignoreList" (paths or null).
class ClickOutsideDetector : public engine::Behaviour {
public:
    // Registers "ClickOutsideDetector" for templates.
    static void RegisterType();

    // Empty slots (and objects since destroyed) are skipped.
    std::vector<engine::Ref<engine::Transform>> ignoreList;
    std::function<void()> callback;

    // Whether a screen point lies inside the object's widgets or the ignore list's.
    bool IsInside(const engine::Vector2& screen) const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RememberTouches();
    std::vector<int> touchIds_;
};

}  // namespace client
