/*
 * Sets up objects for dragging and scrolling: one path turns a panel object into a clipped
 * BaseScrollView, the other gives an object a trigger box and links it to a view. Neither path
 * keeps state here; results live on the objects passed in.
 */
#include "ui/lists/ScrollViewFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/render/BoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/BaseScrollView.h"

namespace client {

// Forwards to the longer overload, so the panel check and the setup exist once.
BaseScrollView* ScrollViewFactory::CreateScrollView(engine::SceneObject* object,
                                                    const engine::Vector4& clipRegion,
                                                    engine::UIScrollView::Movement movement) {
    return CreateScrollView(object, clipRegion, movement, engine::UIWidget::Pivot::Top,
                            engine::Vector2(5, 5));
}

BaseScrollView* ScrollViewFactory::CreateScrollView(engine::SceneObject* object,
                                                    const engine::Vector4& clipRegion,
                                                    engine::UIScrollView::Movement movement,
                                                    engine::UIWidget::Pivot pivot,
                                                    const engine::Vector2& softness) {
    auto* panel = object ? object->GetComponent<engine::UIPanel>() : nullptr;
    // A null object and an object without a panel both end here, which is why the message has to
    // cope with a missing name.
    if (!panel) {
        GameLogger::LogError(std::string("ScrollViewFactory.CreateScrollView: ") +
                             (object ? object->name() : std::string("(no object)")) + " has no UIPanel");
        return nullptr;
    }
    // The panel is configured before the view component is added, so whatever the component does
    // on being added already meets the final clip region.
    panel->clipping = engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = clipRegion;
    panel->clipSoftness = softness;
    auto* view = object->AddComponent<BaseScrollView>();
    view->scrollWheelFactor = 5;
    view->momentumAmount = 45;
    view->movement = movement;
    view->contentPivot = pivot;
    return view;
}

void ScrollViewFactory::AddDragCollider(engine::SceneObject* object, engine::UIScrollView* view,
                                        const engine::Vector3& center, const engine::Vector3& size) {
    if (!object) return;
    auto* box = object->GetComponent<engine::BoxCollider>();
    if (!box) box = object->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->center = center;
    box->size = size;
    // This exit comes after the box update: a second call with another size resizes the box, but
    // its view argument is then ignored.
    if (object->GetComponent<engine::UIDragScrollView>()) return;
    object->AddComponent<engine::UIDragScrollView>()->scrollView = engine::Ref<engine::UIScrollView>(view);
}

}  // namespace client
