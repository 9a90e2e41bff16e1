#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace client {

// The update screen shown before the game loads; it runs the update check.
class UpdateUiMain : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // mode is 1 at start-up. Invokes done at once when the check already
    // finished in this run; otherwise runs the check and invokes done when it
    // finishes inside the application.
    static void Show(Callback done, int startupMode);

    // Set once the update check has finished in this run.
    static bool skipFlag;
};

}  // namespace client
