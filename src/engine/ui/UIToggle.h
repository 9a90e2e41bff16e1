#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UIWidget;

// A toggle: a click flips its value. Toggles of one non-zero group act as
// radio buttons: turning one on turns the others off, and a click does not
// turn the one that is on off (unless optionCanBeNone). The active sprite is
// shown (alpha 1) while on and hidden (alpha 0) while off. Template type
// name "UIToggle".
class UIToggle : public Behaviour, public IPointerHandler {
public:
    int group = 0;
    bool startsActive = false;
    bool optionCanBeNone = false;
    Ref<UIWidget> activeSprite;
    // Run after every change of the value, with UIToggle::current set.
    std::vector<std::function<void()>> onChange;

    static UIToggle* current;

    bool value() const { return value_; }
    // Changes the value (and the group); notifies only on a change.
    void Set(bool state, bool notify = true);

    void OnClick() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    bool value_ = false;
};

}  // namespace engine
