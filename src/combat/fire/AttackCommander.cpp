/*
 * Carries a shot from the request to make a bullet through to the hit report, and shows the
 * rewards when a fish dies. A request event is checked and turned into a BulletShot for BulletMgr,
 * whose report callback later comes back here with the fish touched. The hit handling plays
 * effects, widens the list of fish and hands the local player's hits to FireNetCache. KillMonster
 * is a separate entry that takes a Victim and starts the award displays. Init must run first,
 * since it registers the events that start shots and clear them.
 */
#include "combat/fire/AttackCommander.h"

#include <cstdlib>

#include "combat/fire/CombatRewardsPort.h"
#include "combat/fire/Weapon.h"
#include "combat/hit/BaseBullet.h"
#include "combat/hit/BulletMgr.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/SeatManager.h"
#include "effects/audio/ZQAudioMgr.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "fish/story/FishKingManager.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "fish/world/Victim.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/config/XmlCfgLoader.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"
#include "foundation/util/PointValue.h"

namespace client {

using engine::Value;
using engine::Vector3;

namespace {

void Send(std::string_view name, const engine::ValueList& values) {
    EventDispatcher::instance().DispatchEvent(std::string(name), values);
}

std::int32_t MyChair() {
    return SeatManager::instance().myChairId();
}

// A missing node becomes a nil value, so the event keeps its number of arguments.
Value NodeValue(engine::Transform* node) {
    return node ? Value(node->sceneObject()) : Value();
}

}  // namespace

AttackCommander& AttackCommander::instance() {
    static AttackCommander s;
    return s;
}

void AttackCommander::Init() {
    // A repeated call returns here, before BulletMgr is initialized or the handlers are registered
    // a second time.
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

void AttackCommander::ResetForTests() {
    // Only the switches that steer hits and awards go back to their defaults; event registrations
    // and flying bullets are left alone.
    bossBuffActive_ = false;
    awardEffectEnabled_ = true;
    hitPointTag_.reset();
}

std::int32_t AttackCommander::GetFlyingBulletCnt(std::int32_t chair) const {
    return BulletMgr::instance().GetFlyingBulletCnt(chair);
}

void AttackCommander::CacheBullet(BaseBullet* bullet) {
    BulletMgr::instance().CacheBullet(bullet);
}

std::int32_t AttackCommander::GetMyFlyingBulletCnt() const {
    return GetFlyingBulletCnt(MyChair());
}

// ---- Shots

void AttackCommander::OnReqMakeBullet(const engine::ValueList& args) {
    // Ten values, the weapon row among them: a shorter list cannot say what
    // the bullet is (an absent eighth value alone means net type 1).
    const std::string count = std::to_string(args.size());
    if (args.size() < 10) {
        GameLogger::LogError("AttackCommander REQ_MAKE_BULLET needs ten values, got " + count);
        return;
    }
    auto weapon = args[5].AsNative<WeaponCfgItem>();
    if (!weapon) {
        GameLogger::LogError("AttackCommander REQ_MAKE_BULLET without a weapon row, " + count + " values");
        return;
    }
    // Both points are optional results: a value that cannot be read as a point ends the request
    // here instead of firing from a made-up position.
    const std::optional<Vector3> start = PointValue::From(args[0]);
    const std::optional<Vector3> target = PointValue::From(args[1]);
    if (!start || !target) {
        GameLogger::LogError("AttackCommander REQ_MAKE_BULLET without its start or target point, " + count +
                             " values");
        return;
    }
    // The resource row, unlike the weapon row, may be absent: the shot still flies and hits, but
    // OnNormalHit then shows no net.
    auto res = args[6].AsNative<WeaponResCfgItem>();
    const std::int32_t netType = args[7].IsNil() ? 1 : args[7].AsInt();
    DoAttack(*start, *target, static_cast<float>(args[2].AsNumber()), args[3].AsInt(), args[4].AsInt(),
             weapon.get(), res.get(), netType, args[8].AsLong(), args[9].AsInt());
}

void AttackCommander::DoAttack(const Vector3& start, const Vector3& target, float angle, std::int32_t chair,
                               std::int32_t factor, const WeaponCfgItem* weapon, const WeaponResCfgItem* res,
                               std::int32_t netType, std::int64_t targetGuid, std::int32_t fireId) {
    // Attack types 0 (normal) and 1 (laser) are the only ones handled; another type makes no
    // bullet and logs nothing.
    if (!weapon || (weapon->attack_type != 0 && weapon->attack_type != 1)) return;
    ShotContext shot{chair, factor, weapon, res, netType, this};
    BulletShot b;
    b.weapon = weapon;
    b.res = res;
    b.from = start;
    b.to = target;
    b.angle = angle;
    b.chairId = chair;
    b.targetGuid = targetGuid;
    b.fireId = fireId;
    // A normal bullet's net shows where it ends; a laser goes straight to the
    // common handling.
    const bool normal = weapon->attack_type == 0;
    // The callback runs after this method has returned, so it captures the shot's data by value.
    // Chair, factor and net type therefore stay those of the moment of firing, even if the player
    // changes the factor while the bullet is in flight.
    b.report = [this, shot, normal](IBullet& bullet, const TransformList& fish) {
        if (normal)
            OnNormalHit(shot, bullet.GetTransform(), bullet.GetFireId(), fish);
        else
            OnCommonHit(shot, bullet.GetTransform(), bullet.GetFireId(), fish);
    };
    BulletMgr::instance().MakeBulletOfWeapon(b);
}

void AttackCommander::OnSelfLeaveRoom(const engine::ValueList&) {
    // The buff belongs to the room being left; if it stayed on, hits in the next room would count
    // as misses.
    bossBuffActive_ = false;
    BulletMgr::instance().ClearAll();
}

void AttackCommander::OnUpdateBossBuff(const engine::ValueList& args) {
    // The third value switches the buff on when above 0. A shorter list leaves the present setting
    // unchanged.
    if (args.size() >= 3) bossBuffActive_ = args[2].AsInt() > 0;
}

// ---- Hits

void AttackCommander::OnNormalHit(const ShotContext& shot, engine::Transform* bullet, std::int32_t fireId,
                                  const std::vector<engine::Transform*>& colliders) {
    if (bullet && shot.res) {
        // The net is only decoration: an exception from it is logged here, so that the hit below
        // is still processed.
        try {
            if (engine::SceneObject* net = ParticleManager::instance().PlayParticle(
                    shot.res->net_prefab, StandardZ(bullet->position()), shot.res->net_time)) {
                // The extra turn is multiplied on the right of the bullet's rotation, so it tilts
                // the net by -90 degrees about the bullet's own right axis, whatever way the
                // bullet is heading.
                net->transform().SetRotation(bullet->rotation() *
                                             engine::Quaternion::AngleAxis(-90.0f, Vector3::right));
            }
        } catch (const std::exception& e) {
            GameLogger::LogError(std::string("AttackCommander net effect: ") + e.what());
        }
    }
    OnCommonHit(shot, bullet, fireId, colliders);
}

void AttackCommander::OnCommonHit(const ShotContext& shot, engine::Transform* bullet, std::int32_t fireId,
                                  const std::vector<engine::Transform*>& colliders) {
    // Both outcomes without a catch, nothing touched and a miss under the boss buff, send this
    // same list, so their listeners can read the arguments in one order.
    const engine::ValueList who{shot.chairId, shot.factor, shot.net_type, Weapon::RowValue(shot.weapon),
                                NodeValue(bullet)};
    if (colliders.empty()) {
        Send(GameEventNames::ON_BULLET_HITED_NONE, who);
        return;
    }
    ZQSystem::ZQAudioMgr::instance().PlaySound(kNetSound);
    // Tested after the sound, so a shot under the buff is heard as a hit but marks no fish and
    // reports none to FireNetCache.
    if (bossBuffActive_) {
        Send(GameEventNames::ON_BULLET_MISS, who);
        return;
    }
    std::vector<MonsterUnit*> units = MonsterMgr::instance().GetMonsterUnitListByColliderTransArray(
        colliders, hitPointTag_ ? &*hitPointTag_ : nullptr);
    // A report without a bullet node still needs a direction for the fish's reaction, so the
    // world's forward axis stands in.
    const Vector3 direction = bullet ? bullet->forward().normalized() : Vector3::forward;
    for (MonsterUnit* unit : units) {
        if (!unit || unit->monsterState == MonsterState::Dead) continue;
        unit->AddHitedCnt(shot.chairId);
        unit->PlayHted(direction);
    }
    // Runs after the loop above, so fish added by a king or a lightning fish are reported but get
    // no hit count or hit reaction from this method.
    ExtendHitList(units, shot.chairId);
    // Shots from other chairs end here: their effects are shown, but only the local player's hits
    // go on to FireNetCache.
    if (shot.chairId != MyChair()) return;
    GameLogger::Log("Hit: shot " + std::to_string(fireId) + " of chair " + std::to_string(shot.chairId) + " hit " +
                    std::to_string(units.size()) + " fish");
    SendFishNet(shot.factor, shot.net_type, units, fireId);
}

void AttackCommander::ExtendHitList(std::vector<MonsterUnit*>& units, std::int32_t chair) {
    // The size is fixed before the loop, so added fish do not set off further additions. With
    // three fish hit and a king adding four, the list grows to seven but only the first three are
    // examined. Indexes are used because an insert may reallocate the vector and invalidate
    // iterators.
    const size_t n = units.size();
    for (size_t i = 0; i < n; ++i) {
        MonsterUnit* unit = units[i];
        if (!unit || unit->monsterState == MonsterState::Dead) continue;
        if (ArcadeMonsterCfg::IsTargetSpecialFishType(unit->id, SpecialFishType::Fish_King)) {
            if (auto more = FishKingManager::instance().Hited(unit, chair); more && !more->empty())
                units.insert(units.end(), more->begin(), more->end());
        } else if (ArcadeMonsterCfg::IsLightningFish(unit->id)) {
            const BonusRangeCfgItem* range = XmlCfgLoader::instance().GetBonusRange(unit->id);
            const ArcadeMonsterCfgItem* row = unit->arcadeCfg();
            // Skips a lightning fish without a range or a monster row, and a range that is empty
            // or reversed, such as 50 to 50.
            if (!range || !row || range->max_bonus <= range->min_bonus) continue;
            // The draw becomes the lower end of the score range asked for. With a range of 10 to
            // 50 and a draw of 20, fish are selected between 20 and 50.
            const std::int32_t r = engine::Random::Range(range->min_bonus, range->max_bonus);
            // A lightning fish whose own bonus already reaches the top of the range brings in no
            // others.
            if (row->bonus >= range->max_bonus) continue;
            std::vector<MonsterUnit*> chosen;
            MonsterMgr::instance().SelectFishListByScoreRange(r, range->max_bonus, true, &chosen);
            units.insert(units.end(), chosen.begin(), chosen.end());
        }
    }
}

void AttackCommander::SendFishNet(std::int32_t factor, std::int32_t netType,
                                  const std::vector<MonsterUnit*>& units, std::int32_t fireId) {
    // Ordinary shots go through the cache's AddNet, whereas OnSkillHited builds and sends its own
    // message.
    FireNetCache::instance().AddNet(factor, netType, units, fireId);
}

void AttackCommander::OnSkillHited(std::int32_t factor, std::int32_t netType,
                                   const std::vector<MonsterUnit*>& units) {
    try {
        // ExtendHitList appends to the list it is given, so the caller's list is copied first.
        std::vector<MonsterUnit*> list = units;
        ExtendHitList(list, MyChair());
        // The list size is an upper bound, since dead and null units are left out of the loop
        // below.
        auto victims = SpObject::NewArray(static_cast<int>(list.size()));
        std::int32_t frozen = 0;
        for (MonsterUnit* unit : list) {
            if (!unit || unit->monsterState == MonsterState::Dead) continue;
            engine::Transform* node = unit->selfTrans();
            // A fish without a node is still reported by id and guid, with the zero vector as its
            // position.
            victims->Append(
                FireNetCache::MakeVictim(unit->id, unit->guid, node ? node->position() : Vector3::zero));
            // One frozen fish is enough to set the flag for the whole message.
            if (unit->Frozen == 1) frozen = 1;
        }
        FireNetCache::Send("fish_net", FireNetCache::MakeFishNet(netType, factor, frozen, 1, victims, {}));
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("AttackCommander OnSkillHited: ") + e.what());
    }
}

// ---- Rewards

bool AttackCommander::IsJiangQuanFish(std::int32_t fishType) const {
    try {
        // Only a real boolean true from the script counts. No result, another kind of value or an
        // exception all give false, and KillMonster then shows the ordinary award.
        auto results = LuaCallHelper::CallLuaFunction("JiangQuanFishLogic.CheckIsJiangQuanFish", {fishType});
        return results && !results->empty() && results->front().kind() == Value::Kind::Bool &&
               results->front().AsBool();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("AttackCommander JiangQuanFishLogic.CheckIsJiangQuanFish: ") +
                             e.what());
        return false;
    }
}

void AttackCommander::KillMonster(const Victim& victim) {
    GameLogger::Log("AttackCommander KillMonster: fish " + std::to_string(victim.tagId) + " of kind " +
                    std::to_string(victim.type) + ", chair " + std::to_string(victim.chair_id) + ", bonus " +
                    std::to_string(victim.bonus));
    const Vector3 position(victim.x, victim.y, victim.z);
    // The script is asked only about the local player's catches; for any other chair the test
    // stops at the first half and the ordinary award is shown.
    if (victim.chair_id == MyChair() && IsJiangQuanFish(victim.type)) {
        // With a bonus, the gold animation replaces both the award and the drop. Without one, the
        // ordinary award is still skipped, but the drop below can be shown.
        if (victim.bonus > 0) {
            Send(GameEventNames::SHOW_JIANGQUANFISH_GOLD_ANIM,
                 {PointValue::Make(position), victim.type, victim.chair_id, victim.bonus, victim.factor,
                  victim.net_type});
            return;
        }
    } else {
        ShowAward(position, victim.type, victim.chair_id, victim.bonus, victim.factor, victim.net_type);
    }
    // Both lists must be present for a drop. They are copied into shared vectors of their own, so
    // the event's values do not depend on how long the victim lives.
    if (victim.itemId && victim.itemCount)
        Send(GameEventNames::SHOW_DROP_ANIM,
             {victim.type, victim.chair_id, PointValue::Make(position),
              Value::Native(std::make_shared<std::vector<std::int32_t>>(*victim.itemId)),
              Value::Native(std::make_shared<std::vector<std::int32_t>>(*victim.itemCount))});
}

void AttackCommander::ShowAward(const Vector3& position, std::int32_t fishType, std::int32_t chair,
                                std::int64_t bonus, std::int32_t factor, std::int32_t netType) {
    if (!awardEffectEnabled_) return;
    const Vector3 p = StandardZ(position);
    const ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(fishType);
    // A fish type without a configuration row shows nothing at all, because the score, the coins
    // and the big award all take the bonus from that row.
    if (!row) return;
    ShowScore(p, chair, bonus, row->bonus);
    // A bonus of 0 still shows the score and raises the big award event; only the flying coins are
    // left out.
    if (bonus > 0) {
        // The callback captures nothing and gets all it needs as arguments, so it stays valid
        // however late the coins finish.
        CombatRewardsPort::CreateFlyCoin(chair, SeatManager::instance().IsUiTopSeat(chair), p,
                                         row->flyCoinNum, row->bonus, bonus,
                                         [](std::int32_t c, std::int32_t fishBonus, std::int64_t won) {
                                             Send(GameEventNames::PLAYER_FLY_COIN_END, {c, fishBonus, won});
                                         });
    }
    Send(GameEventNames::SHOW_BIG_AWARD,
         {"MonsterDie", fishType, PointValue::Make(p), chair, row->bonus, bonus, factor, netType});
}

void AttackCommander::ShowScoreNum(const Vector3& position, std::int32_t fishType, std::int32_t chair,
                                   std::int64_t bonus) {
    const ArcadeMonsterCfgItem* row = ArcadeMonsterCfg::instance().GetMonsterCfgById(fishType);
    if (!row) return;
    // Shows the score alone, without coins or the big award, and does not look at the switch that
    // can turn ShowAward off.
    ShowScore(StandardZ(position), chair, bonus, row->bonus);
}

void AttackCommander::ShowScore(const Vector3& p, std::int32_t chair, std::int64_t bonus,
                                std::int32_t rowBonus) {
    engine::Camera* main = GlobalObjs::s_mainCam.Get();
    engine::Camera* ui = GlobalObjs::s_nguiCam.Get();
    if (main && ui) {
        // The fish is seen by the main camera but the score is drawn by the UI camera, so the
        // point goes from world to screen through the first and back to world through the second.
        // Setting z to 0 drops the main camera's depth, which means nothing to the other camera.
        Vector3 screen = main->WorldToScreenPoint(p);
        screen.z = 0;
        CombatRewardsPort::ShowScore(ui->ScreenToWorldPoint(screen), bonus, chair == MyChair(), rowBonus);
    }
    // Sent even when a camera is missing, so the number beside the seat does not depend on the one
    // drawn at the fish.
    Send(GameEventNames::FLY_COIN_NUM_SHOW_SEAT_ASIDE, {chair, bonus, rowBonus});
}

Vector3 AttackCommander::StandardZ(const Vector3& world) {
    // Without a main camera there is no screen to put the point on.
    if (!GlobalObjs::s_mainCam.Get()) return world;
    return EngineUtils::StandardZ(world);
}

}  // namespace client
