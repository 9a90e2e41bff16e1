// The fish manager's part in the special deaths: stopping their fish,
// drawing fish into a black hole and the units of caught collider nodes.
#include <algorithm>
#include <memory>

#include "fish/world/FishCombatPort.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"

namespace client {

std::int64_t MonsterMgr::OnSpecialFishDie(const std::vector<Victim>& victims) {
    std::int64_t sum = 0;
    for (const Victim& v : victims) {
        // The bonus is added before the unit is looked up, so a victim whose fish is gone or off
        // screen still counts: bonuses of 100 and 50 with only the first fish on screen return
        // 150, while just that one fish is stopped.
        sum += v.bonus;
        auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(v.tagId));
        if (!unit || !unit->isInScreen()) continue;
        unit->DispatchCtrlerEvent("CHANGE_SPEED_FACTOR", {engine::Value(0)});
        unit->ToDead();
    }
    return sum;
}

void MonsterMgr::OnBlackHoleFishNet(const std::vector<Victim>& victims, const engine::Vector3& centre) {
    for (const Victim& v : victims) {
        auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(v.tagId));
        // Only a unit that still has a root can be drawn in; other victims are killed at once. The
        // centre and the victim travel as shared copies, the victim second, where
        // MonsterUnit::OnMoveToBlackHoleDone expects it.
        if (unit && unit->selfTrans())
            unit->DispatchCtrlerEvent("ON_KILL_BY_BALCK_HOLE",
                                      {engine::Value::Native(std::make_shared<engine::Vector3>(centre)),
                                       engine::Value::Native(std::make_shared<Victim>(v))});
        else
            FishCombatPort::KillMonster(v);
    }
}

void MonsterMgr::OnBlackHoleDispear(const std::vector<Victim>& victims) {
    for (const Victim& v : victims)
        if (auto* unit = dynamic_cast<MonsterUnit*>(GetMonsterUnitByGuid(v.tagId)))
            unit->DispatchCtrlerEvent("ON_BLACK_HOLE_DISPEAR", {});
}

std::vector<MonsterUnit*> MonsterMgr::GetMonsterUnitArrayByColliderTransArray(
    const std::vector<engine::Transform*>& nodes) const {
    std::vector<MonsterUnit*> out;
    for (engine::Transform* node : nodes) {
        auto* unit = dynamic_cast<MonsterUnit*>(GetUnitOfCollider(node));
        // Several nodes may belong to one fish: nodes of A, B and A give A, B, in the order first
        // met. Nodes without a MonsterUnit add nothing.
        if (unit && std::find(out.begin(), out.end(), unit) == out.end()) out.push_back(unit);
    }
    return out;
}

}  // namespace client
