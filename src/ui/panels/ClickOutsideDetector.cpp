/*
 * Watches for new presses and runs a callback when one misses both the component's own box and the
 * ignored boxes. Colliders are looked up ahead of time, and each Update compares the current
 * touches with the ids remembered from the frame before, adds a mouse press, and tests the points
 * in turn. OnEnable records the fingers already down, so the touch that opened a pop-up does not
 * close it at once.
 */
#include "ui/panels/ClickOutsideDetector.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

bool ClickOutsideDetector::ContainsScreenPoint(const engine::BoxCollider* box,
                                               const engine::Vector2& screen) {
    // A missing or inactive box contains no point: in the ignore list it shields nothing, and as
    // the own box it leaves the press counted as outside.
    if (!box || !box->isActiveAndEnabled()) return false;
    engine::Vector3 world;
    // The UIRoot above the box is preferred, and the shared UI camera serves boxes without one.
    // With neither, the point cannot be converted and counts as not contained.
    if (const auto* root = box->sceneObject()->GetComponentInParent<engine::UIRoot>())
        world = root->ScreenToWorldPoint(screen);
    else if (const engine::Camera* cam = GlobalObjs::s_nguiCam.Get())
        world = cam->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, 0));
    else
        return false;
    return box->ContainsLocalXY(box->transform().InverseTransformPoint(world));
}

void ClickOutsideDetector::FindColliders() {
    ownCollider = sceneObject()->GetComponent<engine::BoxCollider>();
    // The boxes are rebuilt from the list as it stands now; after Start, a direct change to
    // ignoreList takes effect only through SetIgnoreList.
    ignoreColliders.clear();
    for (const auto& t : ignoreList) {
        const engine::Transform* tr = t.Get();
        ignoreColliders.emplace_back(tr ? tr->sceneObject()->GetComponent<engine::BoxCollider>() : nullptr);
    }
}

void ClickOutsideDetector::SetIgnoreList(std::vector<engine::Ref<engine::Transform>> list) {
    ignoreList = std::move(list);
    FindColliders();
}

void ClickOutsideDetector::Awake() {
    FindColliders();
}

// Template references are in place by the first frame.
void ClickOutsideDetector::Start() {
    FindColliders();
}

void ClickOutsideDetector::RememberTouches() {
    touchIds_.clear();
    for (const engine::Touch& t : engine::Input::touches()) touchIds_.push_back(t.fingerId);
}

void ClickOutsideDetector::OnEnable() {
    RememberTouches();
}

void ClickOutsideDetector::Update() {
    std::vector<engine::Vector2> presses;
    // With id 0 remembered and fingers 0 and 1 down, only finger 1 is a new press.
    for (const engine::Touch& t : engine::Input::touches())
        if (std::find(touchIds_.begin(), touchIds_.end(), t.fingerId) == touchIds_.end())
            presses.push_back(t.position);
    const engine::UICamera* cam = engine::UICamera::current();
    // A current UI camera with useMouse off suppresses the mouse; without a current camera the
    // mouse counts.
    if ((!cam || cam->useMouse) && engine::Input::GetMouseButtonDown(0)) {
        const engine::Vector3 m = engine::Input::mousePosition();
        presses.emplace_back(m.x, m.y);
    }
    // Runs after the comparison, which needs the old ids, and before the callback, so the early
    // return below cannot leave a held finger looking new in the next frame.
    RememberTouches();
    for (const engine::Vector2& p : presses) {
        bool ignored = false;
        for (const auto& box : ignoreColliders) ignored = ignored || ContainsScreenPoint(box.Get(), p);
        // An ignored press does not end the search, as another press of the same frame may still
        // lie outside.
        if (ignored) continue;
        const engine::BoxCollider* own = ownCollider.Get();
        // Without an own box there is nothing to be outside of, so the press is dropped.
        if (!own || ContainsScreenPoint(own, p)) continue;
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
