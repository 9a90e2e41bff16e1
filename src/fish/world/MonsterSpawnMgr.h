#pragma once

#include "engine/core/Value.h"

namespace client {

// Turns the server's fish messages into fish.
class MonsterSpawnMgr {
public:
    static MonsterSpawnMgr& instance();

    // Listens to "RELOGIN".
    void Init();

private:
    void OnRelogin(const engine::ValueList& args);
    bool inited_ = false;
};

}  // namespace client
