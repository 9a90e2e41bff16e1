#pragma once

#include <cstdint>
#include <map>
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
    // and its fish die at once.
    void ActSpecialFishDie(std::int32_t chair, std::int32_t type, const engine::Value& victims,
                           bool isOpponent, std::int32_t ownIndex);
    void ActNetSpecialFishDie(std::int32_t netType, const engine::Value& victims, bool flag);
    void ActSpecialFishDie(std::int32_t chair, SpecialFishType type, const std::vector<Victim>& victims,
                           bool isOpponent, std::int32_t ownIndex);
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

    engine::Ref<engine::SceneObject> worldRoot_;
    engine::Ref<engine::SceneObject> uiRoot_;
    std::map<SpecialFishType, SpecialMonsterDie*> singleDies_;
    std::map<SpecialFishType, std::vector<SpecialMonsterDie*>> bombDies_;
    std::vector<BlackHoleTotal> blackHoleTotals_;
};

}  // namespace client
