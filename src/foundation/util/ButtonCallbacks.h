#pragma once

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIButton.h"

namespace client {

// The callbacks of the game's standard button, UIButtonEx, which lives in
// the user-interface layer and calls them from the toolkit's pointer events.
// The lower layers (widget slots, the scene helpers) bind buttons through
// this face. Each callback is replaced by assignment; press, release, long
// press and drag start get the pointer's screen position.
class ButtonCallbacks : public engine::UIButton {
public:
    std::function<void(engine::SceneObject*)> onBtnClick;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnPress;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnUp;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnLongPress;
    std::function<void(engine::SceneObject*, engine::Vector2)> onDragStart;
    std::function<void(bool)> onHover;
};

}  // namespace client
