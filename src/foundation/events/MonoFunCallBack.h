#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"

namespace client {

// Relays the UI toolkit's input events on its object into callbacks. The UI
// camera calls the On... method of each event from the injected input
// (pointer, wheel, keys, selection); every callback gets the object that
// carries this component first.
class MonoFunCallBack : public engine::Behaviour, public engine::IPointerHandler {
public:
    // Registers "MonoFunCallBack" for templates.
    static void RegisterType();

    using VoidDelegate = std::function<void(engine::SceneObject*)>;
    using BoolDelegate = std::function<void(engine::SceneObject*, bool)>;
    using FloatDelegate = std::function<void(engine::SceneObject*, float)>;
    using VectorDelegate = std::function<void(engine::SceneObject*, engine::Vector2)>;
    using ObjectDelegate = std::function<void(engine::SceneObject*, engine::SceneObject*)>;
    using KeyCodeDelegate = std::function<void(engine::SceneObject*, engine::KeyCode)>;

    // The component on the object, added when there is none.
    static MonoFunCallBack* Get(engine::SceneObject* object);

    // Toolkit events.
    void OnSubmit() override;
    // Ignored while more than one finger touches the screen; after onClick,
    // dispatches "OnButtonClick_SimTest" with the object (when it still exists).
    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnScroll(float delta) override;
    void OnDragStart() override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragOver() override;
    void OnDragOut() override;
    void OnDragEnd() override;
    void OnDrop(engine::SceneObject* dropped) override;
    void OnKey(engine::KeyCode key) override;
    void OnTooltip(bool show) override;

    engine::Value parameter;  // free for the caller

    VoidDelegate onSubmit;
    VoidDelegate onClick;
    VoidDelegate onDoubleClick;
    BoolDelegate onHover;
    BoolDelegate onPress;
    BoolDelegate onSelect;
    FloatDelegate onScroll;
    VoidDelegate onDragStart;
    VectorDelegate onDrag;
    VoidDelegate onDragOver;
    VoidDelegate onDragOut;
    VoidDelegate onDragEnd;
    ObjectDelegate onDrop;
    KeyCodeDelegate onKey;
    BoolDelegate onTooltip;
};

}  // namespace client
