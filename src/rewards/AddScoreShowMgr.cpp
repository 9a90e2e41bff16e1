/*
 * Hands out the single shared instance, hooks it to one game event and advances a depth counter
 * for score pop-ups.
 */
#include "rewards/AddScoreShowMgr.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

AddScoreShowMgr& AddScoreShowMgr::instance() {
    static AddScoreShowMgr s;
    return s;
}

void AddScoreShowMgr::Init() {
    // A repeat call stops here, so the handler is registered only once.
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
                                       MyEventHandler::Bind(this, &AddScoreShowMgr::OnSelfLeaveRoom));
}

void AddScoreShowMgr::ShowAddScore(const engine::Vector3&, std::int64_t score, bool, std::int32_t) {
    // Leaving before the counter moves means a zero score uses up no depth.
    if (score == 0) return;
    // Each pop-up takes the next depth, counting up to 1000 and then from 0.
    depth_ = depth_ >= 1000 ? 0 : depth_ + 1;
}

void AddScoreShowMgr::OnSelfLeaveRoom(const engine::ValueList&) {}

}  // namespace client
