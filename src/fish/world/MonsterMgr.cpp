#include "fish/world/MonsterMgr.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

MonsterMgr& MonsterMgr::instance() {
    static MonsterMgr s;
    return s;
}

void MonsterMgr::Init() {
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::ICE_BUFF_FROZEN_STATE),
             MyEventHandler::Bind(this, &MonsterMgr::OnIceBuffFrozenState));
    d.Regist(std::string(GameEventNames::ON_FISH_TARGET_REFRESH),
             MyEventHandler::Bind(this, &MonsterMgr::OnFishTargetRefresh));
}

// The freeze and the target marks act on fish effects that come with the
// fish units themselves.
void MonsterMgr::OnIceBuffFrozenState(const engine::ValueList&) {}
void MonsterMgr::OnFishTargetRefresh(const engine::ValueList&) {}

}  // namespace client
