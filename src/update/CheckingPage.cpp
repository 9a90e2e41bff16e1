/*
 * Takes the checking page's label from its widget slots and shows the page's root.
 */
#include "update/CheckingPage.h"

#include "engine/ui/UILabel.h"
#include "startup/res/WidgetSlot.h"

namespace client {

void CheckingPage::BindWidgets(WidgetSlot& slots) {
    lbl_ = slots.GetObj<engine::UILabel>("lbl");
}

void CheckingPage::Show() {
    ShowRoot();
}

}  // namespace client
