/*
 * Turns the scripts' special-death calls into kills by MonsterMgr. Both Act entries end in Kill
 * and differ just in the name that it logs; the two integers they receive are not used.
 */
#include "rewards/SpecialMonsterDieLogic.h"

#include "fish/world/MonsterMgr.h"
#include "fish/world/Victim.h"
#include "foundation/log/GameLogger.h"

namespace client {

SpecialMonsterDieLogic& SpecialMonsterDieLogic::instance() {
    static SpecialMonsterDieLogic s;
    return s;
}

void SpecialMonsterDieLogic::FadeBlackHole(const std::string& uid, std::int64_t score) {
    // Appends without looking for the uid, so the same uid twice gives two entries, not a sum.
    blackHoleTotals_.push_back({uid, score});
}

void SpecialMonsterDieLogic::Kill(const char* entry, const engine::Value& victims) {
    // The scripts hand over a victim list or an array of victims.
    auto list = Victim::ListFromValue(victims);
    // Stops before the dereference below when the value does not convert.
    if (!list) {
        GameLogger::LogError(std::string("SpecialMonsterDieLogic ") + entry +
                             ": not a list of victims, no fish dies");
        return;
    }
    MonsterMgr::instance().KillMonsters(*list);
}

void SpecialMonsterDieLogic::ActSpecialFishDie(std::int32_t, const engine::Value& victims, std::int32_t) {
    Kill("ActSpecialFishDie", victims);
}

void SpecialMonsterDieLogic::ActNetSpecialFishDie(std::int32_t, const engine::Value& victims, std::int32_t) {
    Kill("ActNetSpecialFishDie", victims);
}

}  // namespace client
