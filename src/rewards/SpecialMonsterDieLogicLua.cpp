/*
 * Makes the SpecialMonsterDieLogic singleton callable from Lua, with small lambdas that take the
 * script's arguments and forward them. Scripts reach the object through the static property
 * "instance".
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/SpecialMonsterDieLogic.h"

namespace client {

// The scripts start the deaths of a net's fish and read nothing back.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state) {
    engine::LuaClass<SpecialMonsterDieLogic>(state, "SpecialMonsterDieLogic")
        .StaticProperty("instance", [] { return &SpecialMonsterDieLogic::instance(); })
        .Method("ActSpecialFishDie",
                [](SpecialMonsterDieLogic& l, std::int32_t netType, engine::Value victims,
                   std::int32_t chair) { l.ActSpecialFishDie(netType, victims, chair); })
        .Method("ActNetSpecialFishDie",
                [](SpecialMonsterDieLogic& l, std::int32_t netType, engine::Value victims,
                   std::int32_t chair) { l.ActNetSpecialFishDie(netType, victims, chair); })
        .Method("FadeBlackHole", [](SpecialMonsterDieLogic& l, std::string uid, double score) {
            // The score arrives as a double and the cast drops a fraction: 12.9 becomes 12. Whole
            // numbers up to 2^53 stay exact.
            l.FadeBlackHole(uid, static_cast<std::int64_t>(score));
        });
}

}  // namespace client
