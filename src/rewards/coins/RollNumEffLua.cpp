/*
 * Gives the scripts a RollNumEff's fields, its finish callback and the two calls that restart it.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "rewards/coins/RollNumEff.h"

namespace client {

// The scripts set a roll up and chain new targets onto it.
void RegisterRollNumEffLua(engine::LuaState& state) {
    using R = RollNumEff;
    // The steps are shaped by startNum, targetNum, rollDuration and rollCnt only when Start or
    // ResetData runs, so scripts set them before that. The finishCallback property can be set but
    // reads back as an empty value.
    engine::LuaClass<R>(state, "RollNumEff")
        .Property(
            "numLbl", [](R& r) { return r.numLbl.Get(); }, [](R& r, engine::UILabel* l) { r.numLbl = l; })
        .Property("startNum", &R::startNum)
        .Property("targetNum", &R::targetNum)
        .Property("comma", &R::comma)
        .Property("rollDuration", &R::rollDuration)
        .Property("rollCnt", &R::rollCnt)
        .Property("withComma", &R::withComma)
        .Property("isAdjustMiddle", &R::isAdjustMiddle)
        .Property(
            "finishCallback", [](R&) { return engine::Value(); },
            [](R& r, engine::ScriptValue fn) { r.finishCallback = engine::LuaCallback<>(fn); })
        .Method("ResetData", [](R& r, std::int64_t target) { r.ResetData(target); })
        .Method("Reset", &R::Reset);
}

}  // namespace client
