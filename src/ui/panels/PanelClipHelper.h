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

// Turns a panel into a clipped scroll view, and an object into the area
// that drags one.
class PanelClipHelper {
public:
    // The object's panel clips softly to the region (centre x, centre y,
    // width, height) with the softness; a BaseScrollView on it scrolls along
    // the movement from the content pivot. Null (logged) without a panel.
    static BaseScrollView* MakeClippedScrollView(engine::SceneObject* panelObj, const engine::Vector4& region,
                                                 engine::UIScrollView::Movement movement,
                                                 engine::UIWidget::Pivot contentPivot,
                                                 const engine::Vector2& softness);
    // The same from the top, softness (5, 5).
    static BaseScrollView* MakeClippedScrollView(engine::SceneObject* panelObj, const engine::Vector4& region,
                                                 engine::UIScrollView::Movement movement);
    // A trigger box of the centre and size on the object that drags the view.
    static void MakeDragArea(engine::SceneObject* obj, engine::UIScrollView* view,
                             const engine::Vector3& center, const engine::Vector3& size);
};

}  // namespace client
