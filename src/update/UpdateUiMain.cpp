#include "update/UpdateUiMain.h"

namespace client {

bool UpdateUiMain::skipFlag = false;

void UpdateUiMain::Show(Callback done, int startupMode) {
    (void)startupMode;
    // The update check against the update server comes with the update
    // screens; until then it finishes at once, once per run.
    skipFlag = true;
    if (done) done();
}

}  // namespace client
