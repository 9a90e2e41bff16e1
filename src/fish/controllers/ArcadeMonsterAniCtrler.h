#pragma once

#include <cstdint>

#include "engine/core/Value.h"
#include "fish/controllers/ZQMonsterAniCtrler.h"

namespace client {

// The animation controller of every fish on the table. It plays no clips
// yet: a death ends at once ("ON_FISH_DIE": the unit's OnDeathAniDone, then
// its OnDispear), and a path event that holds the fish to play a clip
// ("StopAndPlayAni", "StandForSomeTime") releases it on the next frame,
// as for a model without that clip, so that no fish stands for ever.
class ArcadeMonsterAniCtrler : public ZQSystem::ZQMonsterAniCtrler {
public:
    void Enable() override { releasePending_ = false; }
    void Disable() override { releasePending_ = false; }
    void RegistEvent() override;
    void UnregistEvent() override;
    void Update() override;

    // The chair given with the last "ON_FISH_DIE", -1 before.
    std::int32_t killerChair() const { return killerChair_; }

private:
    void OnFishDie(const engine::ValueList& args);
    void OnPathHold(const engine::ValueList& args);

    std::int32_t killerChair_ = -1;
    // A hold to release at the next update (after the movement has stopped
    // the fish for it, whatever order the bus calls them in).
    bool releasePending_ = false;
    float resumeRate_ = 0;
};

}  // namespace client
