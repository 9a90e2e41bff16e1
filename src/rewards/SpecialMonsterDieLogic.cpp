#include "rewards/SpecialMonsterDieLogic.h"

#include "foundation/log/GameLogger.h"

namespace client {

std::function<void(const engine::Value&)> SpecialMonsterDieLogic::killMonsters;

SpecialMonsterDieLogic& SpecialMonsterDieLogic::instance() {
    static SpecialMonsterDieLogic s;
    return s;
}

void SpecialMonsterDieLogic::FadeBlackHole(const std::string& uid, std::int64_t score) {
    blackHoleTotals_.push_back({uid, score});
}

void SpecialMonsterDieLogic::Kill(const char* entry, const engine::Value& victims) {
    if (!killMonsters) {
        GameLogger::LogError(std::string("SpecialMonsterDieLogic ") + entry +
                             ": no fish manager, no fish dies");
        return;
    }
    killMonsters(victims);
}

void SpecialMonsterDieLogic::ActSpecialFishDie(std::int32_t, const engine::Value& victims, std::int32_t) {
    Kill("ActSpecialFishDie", victims);
}

void SpecialMonsterDieLogic::ActNetSpecialFishDie(std::int32_t, const engine::Value& victims, std::int32_t) {
    Kill("ActNetSpecialFishDie", victims);
}

}  // namespace client
