/*
 * Lets scripts start the count on a NumberAccumulateAniCtrl; target and duration in seconds are
 * passed on as given.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "rewards/coins/NumberAccumulateAniCtrl.h"

namespace client {

void RegisterNumberAccumulateAniCtrlLua(engine::LuaState& state) {
    using N = NumberAccumulateAniCtrl;
    engine::LuaClass<N>(state, "NumberAccumulateAniCtrl")
        .Method("ScrollToNumber",
                [](N& n, std::int64_t target, std::int32_t duration) { n.ScrollToNumber(target, duration); });
}

}  // namespace client
