/*
 * Binds the attack commander's singleton to Lua: a script takes the object from the static
 * property and calls the bound methods on it. Points cross over wrapped in ScriptVec3 and are
 * unwrapped before the C++ call.
 */
#include "combat/fire/AttackCommander.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/world/Victim.h"
#include "foundation/util/ScriptVectors.h"

namespace client {

// The attack coordinator for the scripts, on AttackCommander.instance: the
// award switch, the weak-point tag, the screen-plane point and the bullet
// counts.
void RegisterAttackCommanderLua(engine::LuaState& state) {
    using A = AttackCommander;
    engine::LuaClass<A>(state, "AttackCommander")
        .StaticProperty("instance", [] { return &A::instance(); })
        .Method("EnableAwardEffect", [](A& a, bool on) { a.EnableAwardEffect(on); })
        .Method("SetHitPointTag", [](A& a, std::string tag) { a.SetHitPointTag(std::move(tag)); })
        .Method("StandardZ", [](A&, ScriptVec3 p) { return ScriptVec3{A::StandardZ(p.v)}; })
        .Method("GetFlyingBulletCnt",
                [](const A& a, std::int32_t chair) { return a.GetFlyingBulletCnt(chair); })
        .Method("GetMyFlyingBulletCnt", [](const A& a) { return a.GetMyFlyingBulletCnt(); })
        .Method("KillMonster", [](A& a, Victim victim) { a.KillMonster(victim); })
        .Method("ShowScoreNum",
                [](A& a, ScriptVec3 p, std::int32_t fishType, std::int32_t chair, double bonus) {
                    // The bonus arrives as a double, and the cast cuts any fraction: 12.9 is shown
                    // as 12. Whole numbers stay exact up to 2^53.
                    a.ShowScoreNum(p.v, fishType, chair, static_cast<std::int64_t>(bonus));
                });
}

}  // namespace client
