/*
 * Holds the coin-flight settings in one shared instance for other code to read. Init hooks three
 * event handlers up once, then copies the type and interval from the global configuration and asks
 * the scripts for the audio switch.
 */
#include "rewards/FlyCoinMgr.h"

#include "foundation/config/GlobalCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

FlyCoinMgr& FlyCoinMgr::instance() {
    static FlyCoinMgr s;
    return s;
}

void FlyCoinMgr::Init() {
    if (!inited_) {
        inited_ = true;
        auto& d = EventDispatcher::instance();
        d.Regist(std::string(GameEventNames::SET_COIN_ICON_TRANS),
                 MyEventHandler::Bind(this, &FlyCoinMgr::OnSetCoinIconTrans));
        d.Regist(std::string(GameEventNames::SET_JIANGQUAN_ICON_TRANS),
                 MyEventHandler::Bind(this, &FlyCoinMgr::OnSetJiangQuanIconTrans));
        d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
                 MyEventHandler::Bind(this, &FlyCoinMgr::OnSelfLeaveRoom));
    }
    // Outside the guard, so another Init refreshes these values without registering the handlers
    // twice.
    const auto& g = GlobalCfg::instance();
    flyCoinType_ = static_cast<std::int32_t>(g.fly_coin_type);
    // Without the parameter block the interval is 0.
    flyCoinInterval_ = g.m_fly_coin_param ? g.m_fly_coin_param->time_inverval : 0.0f;
    auto result = LuaCallHelper::CallLuaFunction("Game.GetFlyCoinAudioSwitch");
    // No result, or an empty one, leaves the switch as it was, which is true at first.
    if (result && !result->empty()) coinAudioSwitch_ = (*result)[0].AsBool();
}

// The coin and voucher icon targets and the pools come with the coin flights.
void FlyCoinMgr::OnSetCoinIconTrans(const engine::ValueList&) {}
void FlyCoinMgr::OnSetJiangQuanIconTrans(const engine::ValueList&) {}
void FlyCoinMgr::OnSelfLeaveRoom(const engine::ValueList&) {}

}  // namespace client
