#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UIScrollView;

// Hands the presses, drags and wheel turns that reach its object to a scroll view: the one set, else
// the nearest one above the object. Template type name "UIDragScrollView".
class UIDragScrollView : public Behaviour, public IPointerHandler {
public:
    // Registers "UIDragScrollView" for templates.
    static void RegisterType();

    Ref<UIScrollView> scrollView;

    UIScrollView* target() const;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;
};

}  // namespace engine
