#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerHandler.h"

namespace engine {

class UILabel;
void RegisterUIToolkitTypes();

// A text input: a click selects it; while selected, Insert types text,
// Backspace removes the last character and Return submits. Its label shows
// the value. Template type name "UIInput".
class UIInput : public Behaviour, public IPointerHandler {
public:
    Ref<UILabel> label;
    // Most characters (not bytes) the value may hold; 0 for no limit.
    int characterLimit = 0;
    // Run after every change of the value, and on submit; UIInput::current is set.
    std::vector<std::function<void()>> onChange;
    std::vector<std::function<void()>> onSubmit;

    static UIInput* current;
    // The input being typed into, or null.
    static UIInput* selection();

    const std::string& value() const { return value_; }
    // Cut to the character limit at a character boundary; notifies on a change.
    void SetValue(std::string text);
    bool isSelected() const { return selection() == this; }
    void Select(bool selected);
    // Appends text to the value (as far as the limit allows).
    void Insert(std::string_view text);
    void Submit();

    void OnClick() override { Select(true); }

protected:
    friend void RegisterUIToolkitTypes();
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    std::string value_;

private:
    void Notify(const std::vector<std::function<void()>>& handlers);
};

}  // namespace engine
