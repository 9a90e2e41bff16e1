#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/deaths/SpecialMonsterDieLogic.h"

namespace client {

// The scripts start special deaths and hand back the server's results for
// the deaths' nets; bad input is logged, never thrown back into the scripts.
void RegisterSpecialMonsterDieLogicLua(engine::LuaState& state) {
    using L = SpecialMonsterDieLogic;
    engine::LuaClass<L>(state, "SpecialMonsterDieLogic")
        .StaticProperty("instance", [] { return &L::instance(); })
        .Method("RegisterLogicFun", [](L& l, engine::SceneObject* parent) { l.RegisterLogicFun(parent); })
        .Method("CancelLogicFun", &L::CancelLogicFun)
        .Method("PlayerLeave", &L::PlayerLeave)
        .Method(
            "ActSpecialFishDie",
            [](L& l, std::int32_t chair, std::int32_t type, engine::Value victims, bool isOpponent,
               std::int32_t ownIndex) { return l.ActSpecialFishDie(chair, type, victims, isOpponent, ownIndex); })
        .Method("ActNetSpecialFishDie", [](L& l, std::int32_t netType, engine::Value victims,
                                           bool flag) { l.ActNetSpecialFishDie(netType, victims, flag); })
        .Method("FadeBlackHole",
                [](L& l, std::string uid, std::int64_t score) { l.FadeBlackHole(uid, score); });
}

}  // namespace client
