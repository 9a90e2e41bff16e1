/*
 * Collects the presses that began this frame and runs `callback` when one of them misses the
 * watched widgets. A touch counts as new when its finger id is absent from touchIds_, which
 * OnEnable and then each Update refresh; the mouse relies on the engine's own button-down signal.
 */
#include "ui/ClickOutsideDetector.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace client {

namespace {
// An inactive object has no area at all, so a press over it counts as outside. One hit on an
// enabled widget is enough.
bool AreaHas(const engine::SceneObject* obj, const engine::Vector2& screen) {
    if (!obj || !obj->activeInHierarchy()) return false;
    for (const engine::UIWidget* w : obj->GetComponentsInChildren<engine::UIWidget>(false))
        if (w->isActiveAndEnabled() && w->ContainsScreenPoint(screen)) return true;
    return false;
}
}  // namespace

bool ClickOutsideDetector::IsInside(const engine::Vector2& screen) const {
    if (AreaHas(sceneObject(), screen)) return true;
    for (const auto& t : ignoreList)
        if (const engine::Transform* tr = t.Get(); tr && AreaHas(tr->sceneObject(), screen)) return true;
    return false;
}

void ClickOutsideDetector::RememberTouches() {
    touchIds_.clear();
    for (const engine::Touch& t : engine::Input::touches()) touchIds_.push_back(t.fingerId);
}

// Touches already down when the detector comes on are not new presses.
void ClickOutsideDetector::OnEnable() {
    RememberTouches();
}

void ClickOutsideDetector::Update() {
    std::vector<engine::Vector2> presses;
    engine::UICamera* cam = engine::UICamera::current();
    if (cam) {
        for (const engine::Touch& t : engine::Input::touches())
            if (std::find(touchIds_.begin(), touchIds_.end(), t.fingerId) == touchIds_.end())
                presses.push_back(t.position);
        if (cam->useMouse && engine::Input::GetMouseButtonDown(0)) {
            engine::Vector3 m = engine::Input::mousePosition();
            presses.emplace_back(m.x, m.y);
        }
    }
    // Runs after the comparison, or no touch would ever look new, and before the callback and its
    // early return. With ids {1} stored and touches {1, 2} down, only 2 is a press. It also runs
    // without a camera, so a touch begun then is not reported later.
    RememberTouches();
    for (const engine::Vector2& p : presses) {
        if (IsInside(p)) continue;
        // One call per frame: the callback commonly closes what it watches.
        if (callback) callback();
        return;
    }
}

void ClickOutsideDetector::RegisterType() {
    engine::ComponentRegistry::Register<ClickOutsideDetector>(
        "ClickOutsideDetector", [](engine::FieldList<ClickOutsideDetector>& f) {
            f.Field("ignoreList", &client::ClickOutsideDetector::ignoreList);
        });
}

}  // namespace client
