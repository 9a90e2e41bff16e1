#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/coins/AniEventScrollNum.h"

namespace client {

// The scripts start the animation; its events do the counting.
void RegisterAniEventScrollNumLua(engine::LuaState& state) {
    using A = AniEventScrollNum;
    engine::LuaClass<A>(state, "AniEventScrollNum")
        .Property("totalScore", &A::totalScore)
        .Property("playAniName", &A::playAniName)
        .Method("Play", &A::Play)
        .Method("AniScrollMsg", [](A& a, std::int32_t n) { a.AniScrollMsg(n); })
        .Method("AniStopMsg", [](A& a, std::int32_t n) { a.AniStopMsg(n); });
}

}  // namespace client
