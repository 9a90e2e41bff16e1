#include "combat/AttackCommander.h"

#include "combat/FireNetCache.h"
#include "combat/hit/BulletMgr.h"
#include "combat/table/SeatManager.h"
#include "fish/world/Victim.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"

namespace client {

AttackCommander& AttackCommander::instance() {
    static AttackCommander s;
    return s;
}

void AttackCommander::Init() {
    if (inited_) return;
    inited_ = true;
    BulletMgr::instance().Init();
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::REQ_MAKE_BULLET),
             MyEventHandler::Bind(this, &AttackCommander::OnReqMakeBullet));
    d.Regist(std::string(GameEventNames::SELF_LEAVE_ROOM),
             MyEventHandler::Bind(this, &AttackCommander::OnSelfLeaveRoom));
    d.Regist(std::string(GameEventNames::ON_UPDATE_BOSS_BUFF),
             MyEventHandler::Bind(this, &AttackCommander::OnUpdateBossBuff));
}

std::int32_t AttackCommander::GetFlyingBulletCnt(std::int32_t chair) const {
    return BulletMgr::instance().GetFlyingBulletCnt(chair);
}

void AttackCommander::CacheBullet(BaseBullet* bullet) {
    BulletMgr::instance().CacheBullet(bullet);
}

std::int32_t AttackCommander::GetMyFlyingBulletCnt() const {
    return GetFlyingBulletCnt(SeatManager::instance().myChairId());
}

// Bullets are made by the bullet manager once weapons can fire.
void AttackCommander::OnReqMakeBullet(const engine::ValueList&) {}

void AttackCommander::KillMonster(const Victim& victim) {
    GameLogger::Log("AttackCommander KillMonster: fish " + std::to_string(victim.tagId) + " of kind " +
                    std::to_string(victim.type) + ", chair " + std::to_string(victim.chair_id) + ", bonus " +
                    std::to_string(victim.bonus));
}

void AttackCommander::SendFishNet(std::int32_t factor, std::int32_t netType,
                                  const std::vector<MonsterUnit*>& units, std::int32_t fireId) {
    GameLogger::Log("AttackCommander SendFishNet: net type " + std::to_string(netType) + ", factor " +
                    std::to_string(factor) + ", " + std::to_string(units.size()) + " fish");
    FireNetCache::instance().AddNet(factor, netType, units, fireId);
}

void AttackCommander::ShowScoreNum(const engine::Vector3&, std::int32_t fishType, std::int32_t chair,
                                   std::int64_t bonus) {
    GameLogger::Log("AttackCommander ShowScoreNum: kind " + std::to_string(fishType) + ", chair " +
                    std::to_string(chair) + ", bonus " + std::to_string(bonus));
}

void AttackCommander::OnSelfLeaveRoom(const engine::ValueList&) {
    bossBuffActive_ = false;
    BulletMgr::instance().ClearAll();
}

void AttackCommander::OnUpdateBossBuff(const engine::ValueList& args) {
    if (args.size() >= 3) bossBuffActive_ = args[2].AsInt() > 0;
}

}  // namespace client
