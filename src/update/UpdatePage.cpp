/*
 * Ties a page to its objects in the panel and switches it on and off through its root object. Bind
 * has to come first, because without a root the other calls have nothing to act on. Buttons are
 * wired in Bind to the address of an action member, so a later Show only replaces the member.
 */
#include "update/UpdatePage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

void UpdatePage::Bind(WidgetSlot* panelSlots) {
    root_ = panelSlots ? panelSlots->GetObj<engine::SceneObject>(slot_) : nullptr;
    engine::SceneObject* root = root_.Get();
    if (!root) return;
    if (auto* own = root->GetComponent<WidgetSlot>()) BindWidgets(*own);
}

void UpdatePage::Hide() {
    if (engine::SceneObject* r = root_.Get()) r->SetActive(false);
}

void UpdatePage::ShowRoot() {
    if (engine::SceneObject* r = root_.Get()) r->SetActive(true);
}

bool UpdatePage::visible() const {
    engine::SceneObject* r = root_.Get();
    return r && r->activeSelf();
}

void UpdatePage::BindButton(WidgetSlot& slots, const char* name, Action* action) {
    // Captures the address of the action, so the page must outlive the button's handler.
    slots.SetBtnClicked(name, [action](engine::SceneObject*) { RunAction(*action); });
}

void UpdatePage::SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.Get()) l->text = text;
}

void UpdatePage::RunAction(const Action& action) {
    if (Action a = action) a();
}

void OkButtonPage::BindWidgets(WidgetSlot& slots) {
    BindButton(slots, "okBtn", &ok_);
}

void OkButtonPage::Show(Action ok) {
    ok_ = std::move(ok);
    screen_.HideOtherUi();
    ShowRoot();
}

}  // namespace client
