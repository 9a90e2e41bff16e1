/*
 * Shows the finish page or, without its root, hands the OK action to a delayed call.
 */
#include "update/UpdateFinishPage.h"

#include "foundation/events/DelayCallMgr.h"

namespace client {

void UpdateFinishPage::Show(Action ok) {
    if (!root_.Get()) {
        DelayCallMgr::Call([ok = std::move(ok)] { RunAction(ok); }, kMissingRootDelay);
        return;
    }
    OkButtonPage::Show(std::move(ok));
}

}  // namespace client
