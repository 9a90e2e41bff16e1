#pragma once

#include "engine/core/Value.h"

namespace client {

// Gathers the local player's net hits into per-factor buckets for the server.
class FireNetCache {
public:
    static FireNetCache& instance();

    // Listens to "SELF_LEAVE_ROOM" and "RELOGIN".
    void Init();
    void Clear();

private:
    void OnClear(const engine::ValueList& args);
    bool inited_ = false;
};

}  // namespace client
