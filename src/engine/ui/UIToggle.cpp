/*
 * Keeps an on/off value and mirrors it in a sprite's alpha. Enabled toggles sit in a shared list,
 * which Set searches to switch off the others of a group before turning its own toggle on.
 */
#include "engine/ui/UIToggle.h"

#include <algorithm>

#include "engine/ui/UINotify.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIToggle* UIToggle::current = nullptr;

namespace {
std::vector<UIToggle*>& Live() {
    static std::vector<UIToggle*> v;
    return v;
}
}  // namespace

void UIToggle::Awake() {
    // Assigned directly, so no listener runs and the group is not checked.
    value_ = startsActive;
    Apply();
}
void UIToggle::OnEnable() {
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}
void UIToggle::OnDisable() {
    std::erase(Live(), this);
}
void UIToggle::OnDestroy() {
    std::erase(Live(), this);
}

void UIToggle::Apply() {
    if (UIWidget* w = activeSprite.Get()) w->SetAlpha(value_ ? 1.0f : 0.0f);
}

void UIToggle::Set(bool state, bool notify) {
    if (state == value_) return;
    if (state && group != 0) {
        // A copy, since listeners run by the nested Set may enable or disable toggles and so
        // change the list.
        auto others = Live();
        for (UIToggle* t : others)
            if (t != this && t->IsAlive() && t->group == group && t->value_) t->Set(false, notify);
    }
    value_ = state;
    Apply();
    if (!notify) return;
    NotifyAs(current, this, onChange);
}

void UIToggle::OnClick() {
    if (value_ && group != 0 && !optionCanBeNone) return;
    Set(!value_);
}

}  // namespace engine
