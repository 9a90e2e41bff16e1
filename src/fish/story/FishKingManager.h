#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "fish/world/Victim.h"

namespace client {

class MonsterUnit;

// Fish kings and the fish kinds ("people") each king calls: a hit on a live
// king of the local player pulls its people into the catch, and once the
// server's result kills a king the scripts cache the result's victims and
// play the king's show (FishKingEffect) under the root panel. Main thread.
class FishKingManager {
public:
    static constexpr const char* kTable = "monsterKingAndPeople";

    static FishKingManager& instance();

    // Clears and refills the king table; each king's list is sorted.
    void InitCfg();
    void SetRootPanel(engine::SceneObject* panel) { rootPanel_ = engine::Ref<engine::SceneObject>(panel); }
    engine::SceneObject* rootPanel() const { return rootPanel_.Get(); }
    // The king's list contains the fish kind (a king is one of its own people).
    bool IsKingsPeople(std::int32_t kingId, std::int32_t fishId) const;
    // The king kind of a people kind, or -1.
    std::int32_t GetKingOfPeple(std::int32_t fishId) const;
    // The hit king and every live fish of its people (other kings of its
    // kind left out), in the registry's order.
    std::vector<MonsterUnit*> GetDemes(MonsterUnit* king, std::int32_t kingId) const;
    // The catch extension of a hit on a king: served once a frame, whatever
    // the chair, and only for the local player's chair.
    std::optional<std::vector<MonsterUnit*>> Hited(MonsterUnit* king, std::int32_t chairId);
    // Caches the kings and the people of kings among the victims.
    bool DieCache_2(const std::vector<Victim>& victims);
    // Plays the show of every cached king that is still on the table.
    void Lightning(bool flag, std::int32_t chairId);
    void ClearVictims();

    const std::map<std::int32_t, std::vector<Victim>>& kingVictims() const { return kingVictims_; }
    const std::map<std::int32_t, std::vector<Victim>>& peopleVictims() const { return peopleVictims_; }
    // Tests: no hit served yet.
    void ResetHitFrame() { lastHitFrame_ = -1; }

private:
    std::map<std::int32_t, std::vector<std::int32_t>> kingPeople_;
    std::map<std::int32_t, std::int32_t> peopleKing_;
    std::map<std::int32_t, std::vector<Victim>> kingVictims_;
    std::map<std::int32_t, std::vector<Victim>> peopleVictims_;
    engine::Ref<engine::SceneObject> rootPanel_;
    int lastHitFrame_ = -1;
};

}  // namespace client
