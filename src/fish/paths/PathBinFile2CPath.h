#pragma once

#include "engine/core/Behaviour.h"

namespace client {

// A scene component that older scenes carry; it does nothing at run time.
class PathBinFile2CPath : public engine::Behaviour {
public:
    // Registers "PathBinFile2CPath" for templates (once).
    static void RegisterType();

protected:
    void Start() override {}
    void Update() override {}
};

}  // namespace client
