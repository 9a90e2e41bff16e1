#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/script/ScriptValue.h"
#include "fish/world/Victim.h"
#include "net/sproto/SpObject.h"

namespace client {

// Turns the game server's fish messages into fish: single fish, clusters,
// scripted waves and small troops; the result of every fish net (which fish
// died, for whom, for how much); the black-hole total. Every field is
// checked before it is read: a missing field takes its default (an entry
// or victim without its tag is logged), a message missing what it cannot
// do without is logged and dropped. Main thread only.
class MonsterSpawnMgr {
public:
    static MonsterSpawnMgr& instance();

    // Registers the handlers of "spawn_fish_classic", "table_fish_net_result",
    // "spawn_fish_script", "spawn_small_troop" and "black_hole_total_score",
    // and listens to "RELOGIN"; once.
    void Init();

    void SetCanSpawn(bool canSpawn) { canSpawn_ = canSpawn; }
    bool CanSpawnFish() const { return canSpawn_; }
    bool canSpawn() const { return canSpawn_; }
    // While spawning is off, single fish of this kind still come.
    std::int32_t canSpawnFishId = -1;

    // The handlers, by message.
    void OnSpawnFishClassic(const SpObjectPtr& message);
    void OnTableFishNetResult(const SpObjectPtr& message);
    void OnSpawnFishScript(const SpObjectPtr& message);
    void OnSpawnSmallTroop(const SpObjectPtr& message);
    void OnBlackHoleTotalScore(const SpObjectPtr& message);
    // A decoded "octopus_bonus": the score over the fish and "ON_OCTOPUS_BONUS".
    void OnOctopusBonus(const SpObjectPtr& message);

    // One victim of a net result.
    static Victim ParseVictim(const SpObject* record, std::int32_t netType, std::int32_t chair,
                              std::int32_t factor, std::int32_t frozen);
    static SpawnMonsterInfo ParseSpawnInfo(const SpObject* record);
    static SpawnMonsterCount ParseSpawnCount(const SpObject* record);

    // Spawning on, no hook kept, handlers to register again (tests).
    void ResetForTests();

private:
    void OnRelogin(const engine::ValueList& args);
    // Whether the scripts take this fish over (BossLogic.DelaySpwanFish).
    bool HookTakesFish(std::int32_t tag, std::int32_t type, std::int32_t pathId);

    bool inited_ = false;
    bool canSpawn_ = true;
    engine::ScriptValue spawnHook_;
};

}  // namespace client
