#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

// Turns the UI camera's events on its object into callbacks; each gets the
// object first. Template type name "UIEventListener" (callbacks are set in code).
class UIEventListener : public Behaviour, public IPointerHandler {
public:
    using VoidDelegate = std::function<void(SceneObject*)>;
    using BoolDelegate = std::function<void(SceneObject*, bool)>;
    using VectorDelegate = std::function<void(SceneObject*, Vector2)>;

    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onPress;
    VoidDelegate onLongPress;
    BoolDelegate onHover;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragEnd;

    // The listener on the object, added when there is none (null for no object).
    static UIEventListener* Get(SceneObject* object) {
        if (!object) return nullptr;
        auto* l = object->GetComponent<UIEventListener>();
        return l ? l : object->AddComponent<UIEventListener>();
    }

    void OnClick() override {
        if (onClick) onClick(sceneObject());
    }
    void OnDoubleClick() override {
        if (onDoubleClick) onDoubleClick(sceneObject());
    }
    void OnPress(bool isPressed) override {
        if (onPress) onPress(sceneObject(), isPressed);
    }
    void OnLongPress() override {
        if (onLongPress) onLongPress(sceneObject());
    }
    void OnHover(bool isOver) override {
        if (onHover) onHover(sceneObject(), isOver);
    }
    void OnDragStart() override {
        if (onDragStart) onDragStart(sceneObject());
    }
    void OnDrag(Vector2 delta) override {
        if (onDrag) onDrag(sceneObject(), delta);
    }
    void OnDragEnd() override {
        if (onDragEnd) onDragEnd(sceneObject());
    }
};

}  // namespace engine
