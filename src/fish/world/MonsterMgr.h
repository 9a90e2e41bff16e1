#pragma once

#include "engine/core/Value.h"
#include "fish/world/ZQMonsterMgr.h"

namespace client {

// The one fish manager of the game.
class MonsterMgr : public ZQSystem::ZQMonsterMgr {
public:
    static MonsterMgr& instance();

    // Listens to "ICE_BUFF_FROZEN_STATE" and "ON_FISH_TARGET_REFRESH".
    void Init();

private:
    void OnIceBuffFrozenState(const engine::ValueList& args);
    void OnFishTargetRefresh(const engine::ValueList& args);
    bool inited_ = false;
};

}  // namespace client
