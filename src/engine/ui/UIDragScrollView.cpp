/*
 * Forwards pointer events to a scroll view that is looked up anew for each event, so a changed
 * field or parent takes effect at once.
 */
#include "engine/ui/UIDragScrollView.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

UIScrollView* UIDragScrollView::target() const {
    if (UIScrollView* s = scrollView.Get()) return s;
    return GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool isPressed) {
    // Covers direct calls as well, since UICamera::Notify already skips disabled components. With
    // no scroll view found, the event is dropped.
    if (!isActiveAndEnabled()) return;
    if (UIScrollView* s = target()) s->Press(isPressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    if (UIScrollView* s = target()) s->Drag(delta);
}

void UIDragScrollView::OnScroll(float delta) {
    if (!isActiveAndEnabled()) return;
    if (UIScrollView* s = target()) s->Scroll(delta);
}

void UIDragScrollView::RegisterType() {
    ComponentRegistry::Register<UIDragScrollView>("UIDragScrollView", [](FieldList<UIDragScrollView>& f) {
        f.Field("scrollView", &UIDragScrollView::scrollView);
    });
}

}  // namespace engine
