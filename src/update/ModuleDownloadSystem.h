#pragma once

#include "engine/core/Value.h"

namespace client {

// Downloads extension modules on demand.
class ModuleDownloadSystem {
public:
    static ModuleDownloadSystem& instance();

    // Listens to "MODULE_EXT_DOWNLOAD_FINISH" and "RELOGIN".
    void Init();

private:
    void OnDownloadFinish(const engine::ValueList& args);
    void OnRelogin(const engine::ValueList& args);
    bool inited_ = false;
};

}  // namespace client
