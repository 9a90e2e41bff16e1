#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace client {

// The game's standard button. Each callback is replaced by assignment; the
// UI camera's events on the button's object call them (press and release
// with the pointer's screen position).
class UIButtonEx : public engine::Behaviour, public engine::IPointerHandler {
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

    void OnClick() override;
    void OnPress(bool isPressed) override;
    void OnLongPress() override;
    void OnDragStart() override;
    void OnHover(bool isOver) override;
};

}  // namespace client
