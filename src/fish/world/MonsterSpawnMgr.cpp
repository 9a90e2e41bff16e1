#include "fish/world/MonsterSpawnMgr.h"

#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

MonsterSpawnMgr& MonsterSpawnMgr::instance() {
    static MonsterSpawnMgr s;
    return s;
}

void MonsterSpawnMgr::Init() {
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &MonsterSpawnMgr::OnRelogin));
}

void MonsterSpawnMgr::OnRelogin(const engine::ValueList&) {}

}  // namespace client
