/*
 * Binds the FlyCoinMgr singleton to the script class of the same name, so scripts reach it through
 * the static property instance. Most entries hand their arguments straight on, after turning
 * integers into enum values or packing event arguments into a list. CreateFlyCoin takes chair,
 * count and multiple as raw values and converts them itself, and it wraps the script callback in a
 * native one that runs when the win has landed.
 */
#include <cmath>
#include <optional>
#include <string>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaVector3.h"
#include "rewards/coins/FlyCoinMgr.h"

namespace client {

namespace {
// Gives nothing for a non-number, a fraction or a value outside plus or minus 2147483647, so the
// cast below cannot overflow. 3.0 gives 3, while 2.5 fails because trunc yields 2; NaN fails the
// same comparison, as it never equals itself.
std::optional<std::int32_t> WholeNumber(const engine::Value& v) {
    if (!v.IsNumber()) return std::nullopt;
    const double d = v.AsNumber();
    if (std::trunc(d) != d || std::abs(d) > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(d);
}
}  // namespace

// The scripts throw wins and vouchers and read the throttle's clock; what
// they pass is checked here, so a bad call is named and throws nothing.
void RegisterFlyCoinMgrLua(engine::LuaState& state) {
    engine::LuaClass<FlyCoinMgr>(state, "FlyCoinMgr")
        .StaticProperty("instance", [] { return &FlyCoinMgr::instance(); })
        .Property("coinRoot", [](FlyCoinMgr& m) { return m.coinRoot(); })
        .Property(
            "lastPlayCoinAudioTime", [](const FlyCoinMgr& m) { return m.lastPlayCoinAudioTime(); },
            [](FlyCoinMgr& m, float t) { m.SetLastPlayCoinAudioTime(t); })
        .Method("Init", &FlyCoinMgr::Init)
        .Method("SetFlyCoinType",
                [](FlyCoinMgr& m, std::int32_t type) { m.SetFlyCoinType(static_cast<FlyCoinType>(type)); })
        .Method("CreateFlyCoin",
                [](FlyCoinMgr& m, engine::Value chair, bool isTopSeat, LuaVector3 position,
                   engine::Value count, engine::Value multiple, double gold, engine::ScriptValue onArrived) {
                    const auto c = WholeNumber(chair);
                    const auto n = WholeNumber(count);
                    const auto mul = WholeNumber(multiple);
                    if (!c || !n || *n <= 0 || !mul || (onArrived && !onArrived.IsFunction())) {
                        GameLogger::LogError("FlyCoinMgr CreateFlyCoin: chair " + chair.ToString() +
                                             ", count " + count.ToString() + ", multiple " +
                                             multiple.ToString() +
                                             ": whole numbers and a count above 0 expected; nothing flies");
                        return;
                    }
                    // Stays empty when the script passes no callback; the pools test for that
                    // before calling.
                    FlyCoinEffEvent cb;
                    if (onArrived)
                        cb = [onArrived](const engine::ValueList& userData) {
                            // Asked again at landing, because the coins arrive well after this
                            // call and the script function may no longer be valid by then.
                            if (onArrived.IsValid()) onArrived.Call(userData);
                        };
                    m.CreateFlyCoin(*c, isTopSeat, position.v, *n, *mul, static_cast<std::int64_t>(gold), cb);
                })
        .Method(
            "CreateJiangQuan",
            [](FlyCoinMgr& m, LuaVector3 position, std::int32_t count, std::int32_t multiple, double gold) {
                // Gold crosses from Lua as a double and loses its fraction here; whole amounts
                // stay exact up to 2^53.
                m.CreateJiangQuan(position.v, count, multiple, static_cast<std::int64_t>(gold));
            })
        .Method("ClearAll", &FlyCoinMgr::ClearAll)
        .Method("RestCoinType",
                [](FlyCoinMgr& m, std::int32_t chair, std::int32_t kind) {
                    m.RestCoinType(chair, static_cast<CoinResKind>(kind));
                })
        .Method("CheckCanPlayCoinAudio", &FlyCoinMgr::CheckCanPlayCoinAudio)
        // The event handlers, with the events' arguments.
        .Method("SetCoinIconTrans",
                [](FlyCoinMgr& m, engine::Value chair, engine::Value icon, engine::Value kind) {
                    // The order must match the event's argument list: chair, icon, kind.
                    m.SetCoinIconTrans({chair, icon, kind});
                })
        .Method("SetJiangQuanIconTrans",
                [](FlyCoinMgr& m, engine::Value icon) { m.SetJiangQuanIconTrans({icon}); });
}

}  // namespace client
