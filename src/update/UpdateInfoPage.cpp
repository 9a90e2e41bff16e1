/*
 * Offers an update with its text and two actions, and adapts the buttons to whether the player may
 * decline.
 */
#include "update/UpdateInfoPage.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "foundation/l10n/I18NS.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"
#include "update/UpdateData.h"

namespace client {

void UpdateInfoPage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    okBtn_ = slots.GetObj<engine::SceneObject>("okBtn");
    cancleBtn_ = slots.GetObj<engine::SceneObject>("cancleBtn");
    BindButton(slots, "okBtn", &ok_);
    BindButton(slots, "cancleBtn", &cancel_);
}

// Also false when the button was not found or is gone.
bool UpdateInfoPage::cancelVisible() const {
    engine::SceneObject* c = cancleBtn_.Get();
    return c && c->activeSelf();
}

void UpdateInfoPage::Show(const std::string& content, Action ok, const UpdateData& data, Action cancel) {
    text_ = content.empty() ? I18NS::GetStr(kDefaultText) : content;
    screen_.HideOtherUi();
    ShowRoot();
    SetText(contentLbl_, text_);
    ok_ = std::move(ok);
    cancel_ = std::move(cancel);
    const bool must = data.updateType() == UpdateType::Must;
    // Set in both directions, so an optional offer after a must shows the button again.
    if (engine::SceneObject* c = cancleBtn_.Get()) c->SetActive(!must);
    if (engine::SceneObject* o = okBtn_.Get(); o && must) {
        // With cancel hidden, OK moves to local x 0; its y and z stay as they were.
        engine::Vector3 p = o->transform().localPosition();
        p.x = 0;
        o->transform().SetLocalPosition(p);
    }
}

}  // namespace client
