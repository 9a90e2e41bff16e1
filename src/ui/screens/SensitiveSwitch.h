#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace client {

// Hides its object while the client is connected to a server of a type the
// object is marked to be hidden on (1: store preview, 2: store official,
// 3: joint operation, 4: guest), then has the parent table and grid lay out again.
class SensitiveSwitch : public engine::Behaviour {
public:
    bool escapeIOSPreview = true;
    bool escapeIOSOfficial = true;
    bool escapeUnion = true;
    bool esacpeGuest = true;

    // The current server's type (the hot update's server manager); 0 when unset.
    static std::function<int()> currentServerType;

    static bool IsHiddenOn(int serverType, bool preview, bool official, bool union_, bool guest);

    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace client
