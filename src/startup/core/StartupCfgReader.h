#pragma once

#include <functional>

namespace client {

// Reads the server list and then the application settings.
class StartupCfgReader {
public:
    // ServerCfg::Read always continues; ParamMgr::ReadFile runs done once
    // the settings are in place.
    static void Init(std::function<void()> done);
};

}  // namespace client
