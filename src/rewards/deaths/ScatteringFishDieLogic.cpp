/*
 * Bursts one dead fish into timed rings of new fish. ActFishDie records the death, copies the
 * pattern for the own victim's type and starts the Spawn routine, which creates the fish through
 * MonsterMgr and then removes the death. The base sequence is not called, so no container, bonus
 * or score panel is made. The routine reads the pattern, centre, path type and running guid from
 * members, so they must be filled before StartRoutine.
 */
#include "rewards/deaths/ScatteringFishDieLogic.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::uint32_t ScatteringFishDieLogic::NextGuid(std::uint32_t guid, std::uint32_t step) {
    guid += step;
    // The wrap lands in 1 to step and keeps the guid's remainder: with step 5, 2147483646 steps to
    // 2147483651, which reads as negative, and (2147483650 % 5) + 1 gives 1.
    if (static_cast<std::int32_t>(guid) < 0) guid = ((guid - 1) % step) + 1;
    return guid;
}

void ScatteringFishDieLogic::ActFishDie(engine::SceneObject*, std::int32_t chair,
                                        const std::vector<Victim>& list, bool opponent, std::int32_t index) {
    chairId = chair;
    isOpponent = opponent;
    victims = list;
    ownIndex = index;
    fishType = SpecialFishType::Fish_Scattering;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size())) {
        GameLogger::LogError("ScatteringFishDieLogic ActFishDie: own index " + std::to_string(index) +
                             " outside the victims, the death ends");
        destroyDelay = 0;
        DestroySelf();
        return;
    }
    ownVictim = list[static_cast<size_t>(index)];
    // Taken once here, so later rings still open from the same point when the dead fish is gone.
    centre_ = OwnFishPosition();
    nextGuid_ = static_cast<std::uint32_t>(ownVictim.tagId);
    const FishScatteringItem* pattern = FishScatteringCfg::instance().GetItem(ownVictim.type);
    if (!pattern) {
        GameLogger::LogError(
            "ScatteringFishDieLogic ActScatteringFish config not exist int scatteringFishCfg.bytes type = " +
            std::to_string(ownVictim.type));
        DestroySelf();
        return;
    }
    pattern_ = *pattern;
    ringIndex_ = 0;
    pathType_ = pattern_.PathType;
    StartRoutine(Spawn(this));
}

engine::Routine ScatteringFishDieLogic::Spawn(ScatteringFishDieLogic* self) {
    const FishScatteringItem& p = self->pattern_;
    // Only the rings the pattern has are spawned, and empty ones are skipped.
    const std::int32_t rings =
        std::min<std::int32_t>(p.circleNum, static_cast<std::int32_t>(p.circles.size()));
    // Ring sizes 4, 0, 6, 0 give last = 2: ring 1 spawns nothing but still costs its delay, and no
    // wait follows ring 2. Without a filled ring, last stays -1 and the death ends at once.
    std::int32_t last = -1;
    for (std::int32_t i = 0; i < rings; ++i)
        if (p.circles[static_cast<size_t>(i)].num > 0) last = i;
    while (self->ringIndex_ <= last) {
        const FishScatteringCircle& ring = p.circles[static_cast<size_t>(self->ringIndex_)];
        if (ring.num > 0) {
            const std::int32_t n = ring.num;
            std::vector<std::int32_t> ids(static_cast<size_t>(n), ring.id);
            const int r = engine::Random::Range(1, 101);
            // At most one fish of a ring becomes the king: r runs from 1 to 100, so a rate of 0.25
            // passes for 25 of the 100 rolls.
            if (static_cast<int>(std::floor(p.kingRate * 100)) >= r)
                ids[static_cast<size_t>(engine::Random::Range(0, n))] = p.kingId;
            const float step = 360.0f / static_cast<float>(n);
            for (std::int32_t c = 0; c < n; ++c) {
                self->nextGuid_ = NextGuid(self->nextGuid_);
                MonsterMgr::instance().CreateScatterMonster(
                    static_cast<std::int32_t>(self->nextGuid_), ids[static_cast<size_t>(c)], self->pathType_,
                    static_cast<float>(c) * step, p.speed, p.sizeFactor, p.Rotate, self->centre_);
            }
        }
        if (self->ringIndex_ >= last) break;
        co_await engine::WaitForSeconds(std::max(0.0f, p.delay));
        ++self->ringIndex_;
    }
    self->destroyDelay = 0;
    self->DestroySelf();
}

void ScatteringFishDieLogic::OnDestroy() {
    // Spawn holds a bare pointer to this object, so it must not resume after the object is gone.
    StopAllRoutines();
    SpecialMonsterDie::OnDestroy();
}

}  // namespace client
