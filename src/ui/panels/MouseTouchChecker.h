#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIWidget.h"

namespace client {

// Tells whether the mouse is over a widget (onHover each frame) and when the
// left button is released over it (onBtnUp with the pointer's position).
// The widget's size is read at creation, and again by ReadSize; it is in UI
// units and compared with the pointer on the screen scaled to pixels.
// Template type name "MouseTouchChecker" with "widget".
class MouseTouchChecker : public engine::Behaviour {
public:
    static void RegisterType();

    engine::Ref<engine::UIWidget> widget;
    std::function<void(bool)> onHover;
    std::function<void(engine::SceneObject*, engine::Vector2)> onBtnUp;
    engine::Vector2 size;

    void ReadSize();

protected:
    void Awake() override;
    void Update() override;
};

// Shows an object while the toggle on its own object is on. Template type
// name "ToggleSelect" with "activeObj".
class ToggleSelect : public engine::Behaviour {
public:
    static void RegisterType();
    engine::Ref<engine::SceneObject> activeObj;

protected:
    void Awake() override;
};

}  // namespace client
