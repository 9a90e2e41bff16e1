#pragma once

#include <string>

namespace engine {
class SceneObject;
}

namespace client {

// The testers' server picker of the update screen. This build has no
// picker panel: nothing is typed, so the server list's update server is
// always the one connected to.
class IpWidget {
public:
    // Made with the start-up update screen; this build has no picker panel
    // to make, so there is none.
    static engine::SceneObject* Create(engine::SceneObject* parent) {
        (void)parent;
        return nullptr;
    }
    // The typed address and port; empty without a panel.
    static std::string GetInputIp() { return {}; }
    static std::string GetInputPort() { return {}; }
};

}  // namespace client
