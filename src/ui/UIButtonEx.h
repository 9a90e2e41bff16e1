#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

namespace client {

// The game's standard button. Each callback is replaced by assignment.
class UIButtonEx : public engine::Behaviour {
public:
    ~UIButtonEx() override;
    // Registers "UIButtonEx" for templates (once).
    static void RegisterType();

    std::function<void(engine::SceneObject*)> onBtnClick;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnPress;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnUp;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnLongPress;
    std::function<void(engine::SceneObject*, engine::Vector2)> onDragStart;
    std::function<void(bool)> onHover;
};

}  // namespace client
