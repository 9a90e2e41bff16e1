#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine {
class SceneObject;
}

namespace client {

class BaseScrollView;

// Makes recycling scroll views on panel objects and gives objects the
// trigger box and drag forwarding that let them drag a view.
class ScrollViewFactory {
public:
    // Content pivot top, softness (5, 5).
    static BaseScrollView* CreateScrollView(engine::SceneObject* object, const engine::Vector4& clipRegion,
                                            engine::UIScrollView::Movement movement);
    // On the object's panel (it must have one: none is logged and makes
    // nothing): soft clipping with the region (centre x, centre y, width,
    // height) and softness; then a BaseScrollView with wheel factor 5,
    // momentum 45, the movement and the content pivot.
    static BaseScrollView* CreateScrollView(engine::SceneObject* object, const engine::Vector4& clipRegion,
                                            engine::UIScrollView::Movement movement,
                                            engine::UIWidget::Pivot pivot, const engine::Vector2& softness);
    // A trigger box with the centre and size on the object (the one it has,
    // else a new one), and a drag-scroll view bound to the view when the
    // object has none (an existing one is kept as it is).
    static void AddDragCollider(engine::SceneObject* object, engine::UIScrollView* view,
                                const engine::Vector3& center, const engine::Vector3& size);
};

}  // namespace client
