#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Value.h"
#include "fish/world/Victim.h"
#include "rewards/deaths/SpecialFishType.h"

namespace client {

class SpecialMonsterDie;

// The special-death dispatcher: the scripts start a special fish's death
// here, which makes one death object for its type under "SpFishDieMg" and
// hands it the victims; the server's results for the deaths' own nets and
// the black hole's settlement come back through it. Without its roots every
// death kills its fish at once. Main thread.
class SpecialMonsterDieLogic {
public:
    struct BlackHoleTotal {
        std::string uid;
        std::int64_t score = 0;
    };

    static SpecialMonsterDieLogic& instance();

    void RegisterLogicFun(engine::SceneObject* uiParent);
    void CancelLogicFun();
    void PlayerLeave();

    // The scripts' forms: the victims as a list value; bad input is logged
    // and its fish die at once. True when a death object took the victims:
    // the deaths that leave their own fish alive (black hole, ice,
    // scattering) then want the scripts to kill it; false when the fish died
    // at once here or nothing was done.
    bool ActSpecialFishDie(std::int32_t chair, std::int32_t type, const engine::Value& victims,
                           bool isOpponent, std::int32_t ownIndex);
    void ActNetSpecialFishDie(std::int32_t netType, const engine::Value& victims, bool flag);
    bool ActSpecialFishDie(std::int32_t chair, SpecialFishType type, const std::vector<Victim>& victims,
                           bool isOpponent, std::int32_t ownIndex);
    // A result of a death's own net (-1 bomb, -4 black hole). A fish it
    // lists twice, one an earlier such result already named, or one dead on
    // the table is dropped with a line: each fish dies and pays once.
    void ActNetSpecialFishDie(std::int32_t netType, const std::vector<Victim>& victims, bool flag);
    // The black hole's settlement, for the hole of the uid's chair.
    void FadeBlackHole(const std::string& uid, std::int64_t score);
    const std::vector<BlackHoleTotal>& blackHoleTotals() const { return blackHoleTotals_; }

    engine::SceneObject* worldRoot() const { return worldRoot_.Get(); }
    engine::SceneObject* uiRoot() const { return uiRoot_.Get(); }
    SpecialMonsterDie* SingleDie(SpecialFishType type) const;
    const std::vector<SpecialMonsterDie*>& BombDies() const;

    void ResetForTests();

private:
    template <class D>
    D* MakeDie(const char* name);
    void RemoveDie(SpecialFishType type, SpecialMonsterDie* die);
    static void KillNow(const std::vector<Victim>& victims);
    std::vector<Victim> NotYetTaken(std::int32_t netType, const std::vector<Victim>& victims);

    engine::Ref<engine::SceneObject> worldRoot_;
    engine::Ref<engine::SceneObject> uiRoot_;
    std::map<SpecialFishType, SpecialMonsterDie*> singleDies_;
    std::map<SpecialFishType, std::vector<SpecialMonsterDie*>> bombDies_;
    std::vector<BlackHoleTotal> blackHoleTotals_;
    // The guids the deaths' own results named, oldest first, as many as
    // kTakenKept: a repeated or late copy of a result finds its fish here.
    static constexpr std::size_t kTakenKept = 512;
    std::deque<std::int32_t> taken_;
    std::set<std::int32_t> takenSet_;
};

}  // namespace client
