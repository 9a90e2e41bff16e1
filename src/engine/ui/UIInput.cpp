/*
 * Keeps the text as UTF-8 and edits it only at its end. Insert and Backspace both go through
 * SetValue, which applies the limit, updates the label and then notifies.
 */
#include "engine/ui/UIInput.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINotify.h"

namespace engine {

UIInput* UIInput::current = nullptr;

namespace {
// One slot for all inputs, so selecting one deselects the last.
Ref<UIInput> s_selection;

// Byte length of the first `chars` UTF-8 characters of s (all of it when shorter).
size_t PrefixBytes(const std::string& s, size_t chars) {
    size_t i = 0, n = 0;
    while (i < s.size() && n < chars) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length; a stray byte counts as one character, so the loop always
        // advances.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i = std::min(s.size(), i + len);
        ++n;
    }
    return i;
}
}  // namespace

UIInput* UIInput::selection() {
    return s_selection.Get();
}

void UIInput::Awake() {
    if (UILabel* l = label.Get()) l->text = value_;
}

void UIInput::SetValue(std::string text) {
    if (characterLimit > 0) text.resize(PrefixBytes(text, static_cast<size_t>(characterLimit)));
    // Compared after the cut, so typing at the limit notifies nobody.
    if (text == value_) return;
    value_ = std::move(text);
    if (UILabel* l = label.Get()) l->text = value_;
    Notify(onChange);
}

void UIInput::Select(bool selected) {
    if (selected)
        s_selection = Ref<UIInput>(this);
    else if (isSelected())
        s_selection.Reset();
}

void UIInput::Insert(std::string_view text) {
    SetValue(value_ + std::string(text));
}

void UIInput::Submit() {
    Notify(onSubmit);
}

void UIInput::Update() {
    if (!isSelected()) return;
    if (Input::GetKeyDown(KeyCode::Backspace) && !value_.empty()) {
        // Steps back over continuation bytes, so a two-byte character goes whole.
        size_t i = value_.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(value_[i]) & 0xC0) == 0x80) --i;
        SetValue(value_.substr(0, i));
    }
    if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

void UIInput::OnDisable() {
    // Leaves the selection alone when another input holds it.
    Select(false);
}

void UIInput::Notify(const std::vector<std::function<void()>>& handlers) {
    NotifyAs(current, this, handlers);
}

}  // namespace engine
