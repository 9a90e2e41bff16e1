/*
 * Binds the "okBtn" widget to the stored action, which Show replaces before the page is shown.
 */
#include "update/QuitGamePage.h"

#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

void QuitGamePage::BindWidgets(WidgetSlot& slots) {
    BindButton(slots, "okBtn", &ok_);
}

void QuitGamePage::Show(Action ok) {
    ok_ = std::move(ok);
    screen_.HideOtherUi();
    ShowRoot();
}

}  // namespace client
