#include "update/UpdateFinishPage.h"

#include "foundation/events/DelayCallMgr.h"
#include "startup/res/WidgetSlot.h"
#include "update/IUpdateScreen.h"

namespace client {

void UpdateFinishPage::BindWidgets(WidgetSlot& slots) {
    BindButton(slots, "okBtn", &ok_);
}

void UpdateFinishPage::Show(Action ok) {
    ok_ = std::move(ok);
    if (!root_.Get()) {
        DelayCallMgr::Call([ok = ok_] { RunAction(ok); }, kMissingRootDelay);
        return;
    }
    screen_.HideOtherUi();
    ShowRoot();
}

}  // namespace client
