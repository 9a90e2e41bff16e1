/*
 * Sets up scrolling on objects that already exist. MakeClippedScrollView configures the clipping
 * of the object's UIPanel, then finds or adds a BaseScrollView and sets its movement and pivot;
 * the shorter overload forwards to it with defaults. MakeDragArea hands an object to
 * ScrollViewFactory to become the area that drags such a view.
 */
#include "ui/panels/PanelClipHelper.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "foundation/log/GameLogger.h"
#include "ui/lists/BaseScrollView.h"
#include "ui/lists/ScrollViewFactory.h"

namespace client {

BaseScrollView* PanelClipHelper::MakeClippedScrollView(engine::SceneObject* panelObj,
                                                       const engine::Vector4& region,
                                                       engine::UIScrollView::Movement movement,
                                                       engine::UIWidget::Pivot contentPivot,
                                                       const engine::Vector2& softness) {
    // The UIPanel has to be on the object beforehand; unlike the scroll view, it is not added
    // here. Nothing has been changed yet when this returns null.
    auto* panel = panelObj ? panelObj->GetComponent<engine::UIPanel>() : nullptr;
    if (!panel) {
        GameLogger::LogError(std::string("PanelClipHelper.MakeClippedScrollView: ") +
                             (panelObj ? panelObj->name() + " has no panel" : "no object"));
        return nullptr;
    }
    panel->clipping = engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = region;
    panel->clipSoftness = softness;
    auto* view = panelObj->GetComponent<BaseScrollView>();
    // An existing view is reused, so a second call on the same object reconfigures it instead of
    // adding another.
    if (!view) view = panelObj->AddComponent<BaseScrollView>();
    // Both values are written on each call, so a caller that wants its own wheel factor or
    // momentum must set them on the returned view afterwards.
    view->scrollWheelFactor = 5;
    view->momentumAmount = 45;
    view->movement = movement;
    view->contentPivot = contentPivot;
    return view;
}

BaseScrollView* PanelClipHelper::MakeClippedScrollView(engine::SceneObject* panelObj,
                                                       const engine::Vector4& region,
                                                       engine::UIScrollView::Movement movement) {
    return MakeClippedScrollView(panelObj, region, movement, engine::UIWidget::Pivot::Top,
                                 engine::Vector2(5, 5));
}

void PanelClipHelper::MakeDragArea(engine::SceneObject* obj, engine::UIScrollView* view,
                                   const engine::Vector3& center, const engine::Vector3& size) {
    if (!obj) {
        GameLogger::LogError("PanelClipHelper.MakeDragArea: no object");
        return;
    }
    ScrollViewFactory::AddDragCollider(obj, view, center, size);
}

}  // namespace client
