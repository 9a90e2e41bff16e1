/*
 * Decides how a normal bullet flies on: bouncing, piercing, rebounding, chaining to more fish,
 * flying to a point or homing. The controllers see the bullet through IControlledBullet and steer
 * it by its velocity and rotation. Init has to run at every shot before anything else, since it
 * takes the owner, transform and rows that the other methods work on. The bounce, pierce and
 * rebound calls answer true when the bullet flies on. The remembered fish is shared by all follow
 * bullets of the local seat, and the aimed node is kept on the fish itself.
 */
#include "combat/hit/BulletCtrlers.h"

#include <limits>
#include <optional>
#include <string>

#include "combat/fire/GunFireTalentHelper.h"
#include "combat/fire/Weapon.h"
#include "combat/hit/BulletCurve.h"
#include "combat/hit/FollowBulletTargetUi.h"
#include "combat/table/SeatManager.h"
#include "effects/particles/ParticleManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UICamera.h"
#include "fish/world/MonsterMgr.h"
#include "fish/world/MonsterUnit.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

namespace {

const WeaponCfgItem kNoWeapon{};

// Turns the bullet to fly along v, its model lying flat on the table.
void FaceVelocity(engine::Transform& t, const engine::Vector3& v) {
    // A zero vector has no direction to look along, so the bullet keeps its rotation.
    if (v.sqrMagnitude() <= 0) return;
    t.SetRotation(engine::Quaternion::LookRotation(v));
    const engine::Vector3 e = t.localEulerAngles();
    t.SetLocalEulerAngles(engine::Vector3(e.x, e.y, 90));
}

engine::Camera* MainCamera() {
    // May be null, which is why the callers check it before projecting.
    return GlobalObjs::s_mainCam.Get();
}

// On screen, on an active object, and (when asked) still alive.
bool Fit(MonsterUnit* unit, bool normalOnly) {
    if (!unit || !unit->isInScreen()) return false;
    engine::SceneObject* go = unit->gameObject();
    if (!go || !go->activeInHierarchy()) return false;
    return normalOnly ? unit->monsterState == MonsterState::Normal : unit->monsterState != MonsterState::Dead;
}

std::int32_t BonusOf(const MonsterUnit& unit) {
    return unit.cfg() ? unit.cfg()->GetBonus() : 0;
}

// The fit fish of the manager: the richest (first on ties) or, with a
// pointer position, the one whose screen point is nearest it.
MonsterUnit* Pick(const engine::Vector2* pointer) {
    engine::Camera* cam = MainCamera();
    MonsterUnit* best = nullptr;
    float bestValue = 0;
    for (const auto& [guid, ref] : MonsterMgr::instance().monsterDic()) {
        // Entries of the walk that are not a MonsterUnit become null here and are rejected by Fit.
        auto* unit = dynamic_cast<MonsterUnit*>(ref.Get());
        if (!Fit(unit, false)) continue;
        float value;
        if (pointer) {
            if (!cam || !unit->selfTrans()) continue;
            const engine::Vector3 s = cam->WorldToScreenPoint(unit->selfTrans()->position());
            const float dx = s.x - pointer->x, dy = s.y - pointer->y;
            // The distance is negated so that one "greater wins" test serves both modes: a fish 10
            // pixels away scores -100 and beats one 50 pixels away at -2500.
            value = -(dx * dx + dy * dy);
        } else {
            value = static_cast<float>(BonusOf(*unit));
        }
        // The first candidate has to be taken unconditionally, because pointer scores are never
        // above the initial 0. The strict comparison keeps the earlier fish on a tie.
        if (!best || value > bestValue) {
            best = unit;
            bestValue = value;
        }
    }
    return best;
}

}  // namespace

// ---- base

void BulletBaseCtrler::Init(IControlledBullet& owner) {
    // Only pointers are kept, so the owner and its rows must outlive the flight.
    owner_ = &owner;
    trans_ = owner.GetTransform();
    bullet_ = owner.GetBaseBullet();
    weapon_ = owner.GetWeaponCfg();
    res_ = owner.GetWeaponResCfg();
}

std::int32_t BulletBaseCtrler::Talent(const char* name) const {
    return GunFireTalentHelper::instance().GetPlayerFireTalent(owner_->GetChairId(), std::string(name));
}

const WeaponCfgItem& BulletBaseCtrler::weapon() const {
    return weapon_ ? *weapon_ : kNoWeapon;
}

// ---- pingpong

void BulletPingpongCtrler::Init(IControlledBullet& owner) {
    BulletBaseCtrler::Init(owner);
    count_ = 0;
}

bool BulletPingpongCtrler::TryBounce() {
    ++count_;
    // With `pingpong` 2 the first and second contacts bounce and the third returns false; with 0
    // the first contact already does.
    if (weapon().pingpong < count_) return false;
    FaceVelocity(*trans_, owner_->GetVelocity());
    return true;
}

// ---- through and convolute

void BulletGuardedCtrler::Init(IControlledBullet& owner) {
    BulletBaseCtrler::Init(owner);
    guard_ = 0;
    count_ = 0;
}

// Has to be called with the frame time during flight, or the guard would never run out and every
// later hit would be swallowed.
void BulletGuardedCtrler::Step(float dt) {
    if (guard_ > 0) guard_ -= dt;
}

BulletGuardedCtrler::Count BulletGuardedCtrler::CountHit(std::int32_t limit) {
    // Tested before counting, so that touching the same fish again right after a hit does not use
    // up another one.
    if (guard_ > 0) return Count::Swallowed;
    if (++count_ >= limit) return Count::Ends;
    guard_ = kGuardSeconds;
    return Count::Taken;
}

bool BulletThroughCtrler::TryPierce(const TransformList& targets, const HitReport& report) {
    // Without this test a weapon with `through` 0 would still be refused by CountHit, but only
    // after its count had been raised.
    if (weapon().through <= 0) return false;
    const Count c = CountHit(weapon().through);
    if (c == Count::Ends) return false;
    if (c == Count::Taken && report) report(targets);
    // Swallowed hits also come here: the bullet flies on, but nothing is reported. With `through`
    // 3, two hits are reported and the third returns false, leaving the end of the flight to the
    // caller.
    return true;
}

bool BulletConvoluteCtrler::TryRebound(const TransformList& targets, const HitReport& report) {
    if (targets.empty()) return false;
    const Count c = CountHit(weapon().convolute);
    if (c == Count::Ends) return false;
    if (c == Count::Taken) {
        // Turned before the report goes out, so whoever receives it sees the bullet on its new
        // course.
        Rebound(targets.front());
        if (report) report(targets);
    }
    return true;
}

// The new course leads from the fish to the bullet as seen on screen, at unchanged speed. A bullet
// at (300, 400) hitting a fish at (300, 350) gets direction (0, 1). If both share a screen point
// there is no direction, and the old velocity stays.
void BulletConvoluteCtrler::Rebound(engine::Transform* fish) {
    engine::Camera* cam = MainCamera();
    if (!cam || !fish) return;
    const engine::Vector3 b = cam->WorldToScreenPoint(trans_->position());
    const engine::Vector3 f = cam->WorldToScreenPoint(fish->position());
    const engine::Vector3 dir = engine::Vector3(b.x - f.x, b.y - f.y, 0).normalized();
    if (dir.sqrMagnitude() <= 0) return;
    engine::Vector3 v = dir * owner_->GetVelocity().magnitude();
    v.z = 0;
    owner_->SetVelocity(v);
    FaceVelocity(*trans_, v);
}

// ---- lightning

void BulletLightningCtrler::Init(IControlledBullet& owner) {
    BulletBaseCtrler::Init(owner);
    const std::int32_t talent = Talent("lightning");
    // A talent above 0 replaces the weapon's own limit; the two are not added.
    limit_ = talent > 0 ? talent : weapon().lightning;
}

const TransformList& BulletLightningCtrler::Lightning(const TransformList& targets) {
    // Copies into the controller's list, so `targets` must not be the list an earlier call
    // returned.
    list_.assign(targets.begin(), targets.end());
    if (limit_ <= 0) return list_;
    std::int32_t walked = 0;
    for (const auto& [guid, ref] : MonsterMgr::instance().monsterDic()) {
        ZQSystem::ZQMonsterUnit* unit = ref.Get();
        if (!unit) continue;
        if (walked < limit_ && unit->isInScreen())
            for (const auto& node : unit->GetMonsterColliderTrans())
                if (node) list_.push_back(node.Get());
        // Fish off screen use up the limit too. With limit 3 and fish A, B, C, D of which only B
        // is off screen, the nodes of A and C are added and D is not reached.
        ++walked;
    }
    DrawChain();
    return list_;
}

void BulletLightningCtrler::DrawChain() {
    units_.clear();
    MonsterMgr& mgr = MonsterMgr::instance();
    // Goes from collider nodes back to their fish, in list order, so the chain starts at the fish
    // that were hit. Nodes that belong to no MonsterUnit are left out.
    for (engine::Transform* node : list_)
        if (auto* unit = dynamic_cast<MonsterUnit*>(mgr.GetMonsterUnitByColliderTrans(node)))
            units_.push_back(unit);
    ParticleManager& particles = ParticleManager::instance();
    // Links neighbours only: four entries give three lines, and a single one gives none but still
    // gets its spark below.
    for (size_t i = 0; i + 1 < units_.size(); ++i) {
        engine::Transform* a = units_[i]->selfTrans();
        engine::Transform* b = units_[i + 1]->selfTrans();
        engine::SceneObject* chain = particles.PlayParticle(kChainEffect, kEffectSeconds);
        auto* line = chain ? chain->GetComponentInChildren<engine::LineRenderer>(true) : nullptr;
        if (!line || !a || !b) continue;
        // Both ends are set next, so the line needs room for two points.
        if (line->positionCount() < 2) line->positions.resize(2);
        line->SetPosition(0, a->position());
        line->SetPosition(1, b->position());
    }
    for (MonsterUnit* unit : units_)
        if (engine::Transform* t = unit->selfTrans())
            particles.PlayParticle(kSparkEffect, t->position(), kEffectSeconds);
}

// ---- target

void BulletTargetCtrler::Init(IControlledBullet& owner) {
    BulletBaseCtrler::Init(owner);
    target_ = owner.GetTargetPos();
    // Fixed for the whole flight as the reference for "passed", so the bullet must already stand
    // at its start point when Init runs.
    direction_ = (target_ - trans_->position()).normalized();
    active_ = Talent("target") > 0 || weapon().target;
    // The child curves belong to the object and not to the shot, so they are searched once and
    // kept across reuse.
    if (!curvesLooked_) {
        curvesLooked_ = true;
        for (BulletCurve* c : trans_->sceneObject()->GetComponentsInChildren<BulletCurve>(true))
            curves_.emplace_back(c);
    }
    const float speed = weapon().speed;
    const float distance = engine::Vector3::Distance(target_, trans_->position());
    for (const auto& ref : curves_) {
        BulletCurve* c = ref.Get();
        if (!c) continue;
        c->SetEnabled(active_);
        // The period is twice the flight time, because the curve's |sin| falls back to 0 after
        // half a period. A distance of 6 at speed 3 takes 2 s and gives period 4: the sway is
        // widest at 1 s and gone on arrival at 2 s.
        c->period = speed != 0 ? distance / speed * 2 : 0;
    }
}

bool BulletTargetCtrler::IsReachTargetPos() const {
    // The first product turns negative once the bullet is beyond the point: aimed from y 0 at y 5,
    // it is at -0.2 when y is 5.2. This works at any frame step, where a distance test could be
    // jumped over. The second one catches a bullet that has turned round.
    return engine::Vector3::Dot(target_ - trans_->position(), direction_) < 0 ||
           engine::Vector3::Dot(trans_->forward(), direction_) < 0;
}

// ---- follow

engine::Ref<MonsterUnit> BulletFollowCtrler::s_fixedMonsterUnit;

// Three sources can switch following on, asked in order: the weapon row, the script buff, the
// seat's talent. The target guid is not touched here and stays as SetTargetMonster last set it.
void BulletFollowCtrler::Init(IControlledBullet& owner) {
    BulletBaseCtrler::Init(owner);
    current_.Reset();
    hasTarget_ = false;
    // Each shot takes its own speed: a pooled object may have flown for a
    // weapon of another speed before.
    speed_ = -1;
    follow_ = weapon().follow;
    if (!follow_) {
        // Asked at every shot: the name and the argument list are kept, not made each time.
        static const std::string kBuff = "BulletFollowBuffLogic.GetValue";
        buffArgs_.resize(1);
        buffArgs_[0] = owner.GetChairId();
        auto r = LuaCallHelper::CallLuaFunction(kBuff, buffArgs_);
        if (r && !r->empty()) {
            if (r->front().kind() == engine::Value::Kind::Bool)
                follow_ = r->front().AsBool();
            else
                GameLogger::LogError(
                    "BulletFollowCtrler Init: BulletFollowBuffLogic.GetValue gave no boolean for chair " +
                    std::to_string(owner.GetChairId()) + "; the bullet does not follow");
        }
    }
    if (!follow_) follow_ = Talent("follow") > 0;
}

bool BulletFollowCtrler::IsMine() const {
    return owner_ && owner_->GetChairId() == SeatManager::instance().myChairId();
}

std::int64_t BulletFollowCtrler::GetTargetMonsterGuid() const {
    MonsterUnit* u = current_.Get();
    return u ? u->guid : -1;
}

bool BulletFollowCtrler::IsFollowBullet() {
    // Asking has a side effect, so use follows() for a plain query.
    if (!follow_ && IsMine()) FollowBulletTargetUi::instance()->RemoveMarker();
    return follow_;
}

void BulletFollowCtrler::Announce(MonsterUnit* unit) {
    if (!IsMine()) return;
    auto& events = EventDispatcher::instance();
    events.DispatchEvent("UPDATE_FOLLOW_BULLET_TARGET",
                         {owner_->GetChairId(), Weapon::RowValue(weapon_), engine::Value(unit), follow_});
    if (ArcadeMonsterCfgItem* row = unit->arcadeCfg(); row && !row->iconSpr.empty())
        events.DispatchEvent("UPDATE_FOLLOW_BULLET_FISH_ICON", {row->iconSpr});
}

// Keeps the current fish while its object is active and it is on screen. Otherwise the target set
// by guid is tried, then Choose, which depends on the seat. The bullet is then turned towards the
// aim node. Without a node or camera it keeps its last velocity.
void BulletFollowCtrler::FollowMoveBullet() {
    MonsterUnit* unit = current_.Get();
    if (unit && unit->selfTrans() && unit->gameObject() && unit->gameObject()->activeInHierarchy()) {
        // A current fish that swims off screen is swapped directly, without the announcement made
        // below.
        if (!unit->isInScreen()) unit = Choose();
    } else {
        MonsterMgr& mgr = MonsterMgr::instance();
        unit =
            targetGuid_ == -1 ? Choose() : dynamic_cast<MonsterUnit*>(mgr.GetMonsterUnitByGuid(targetGuid_));
        if (unit) {
            // Stored before announcing, so that GetTargetMonsterGuid already gives this fish to
            // listeners.
            current_ = unit;
            Announce(unit);
            if (!unit->isInScreen()) unit = Choose();
        } else {
            unit = Choose();
        }
    }
    current_ = unit;

    engine::Transform* aim = AimNode(unit);
    engine::Camera* cam = MainCamera();
    if (!aim || !cam) return;
    engine::Vector3 s = cam->WorldToScreenPoint(aim->position());
    // Moves the aim point along the view ray to a fixed depth: it still covers the fish on screen,
    // but lies on one plane whatever the fish's own depth.
    s.z = kAimDepth;
    target_ = cam->ScreenToWorldPoint(s);
    hasTarget_ = true;
    const engine::Vector3 dir = (target_ - trans_->position()).normalized();
    if (dir.sqrMagnitude() <= 0) return;
    // Read once per shot and reused, so repeated normalizing and scaling cannot make the speed
    // drift.
    if (speed_ < 0) speed_ = owner_->GetVelocity().magnitude();
    trans_->SetRotation(engine::Quaternion::LookRotation(dir, engine::Vector3(0, 0, 1)));
    owner_->SetVelocity(dir * speed_);
}

engine::Transform* BulletFollowCtrler::AimNode(MonsterUnit* unit) const {
    if (!unit) return nullptr;
    const auto& nodes = unit->GetMonsterColliderTrans();
    const bool held = IsMine() && engine::UICamera::IsPrimaryPointerHeld();
    if (!held) {
        // The node last chosen for this fish stays the aim after the pointer is released.
        if (engine::Transform* col = unit->GetFollowTargetCol()) return col;
        if (nodes.empty()) return unit->selfTrans();
        unit->SetFollowTargetCol(nodes.front().Get());
        return nodes.front().Get();
    }
    engine::Camera* cam = MainCamera();
    const engine::Vector2 p = engine::UICamera::PrimaryPointerPosition();
    engine::Transform* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    for (const auto& ref : nodes) {
        engine::Transform* node = ref.Get();
        if (!node || !cam) continue;
        const engine::Vector3 s = cam->WorldToScreenPoint(node->position());
        const float d = (s.x - p.x) * (s.x - p.x) + (s.y - p.y) * (s.y - p.y);
        if (d < bestD) {
            bestD = d;
            best = node;
        }
    }
    if (!best) return unit->selfTrans();
    // Remembered on the fish, so other bullets following it aim at the same node.
    unit->SetFollowTargetCol(best);
    return best;
}

bool BulletFollowCtrler::IsReachTargetPos() const {
    // The limit is a squared distance: 0.01 means closer than 0.1 units. Before the first aim
    // there is no target to reach.
    return hasTarget_ && (target_ - trans_->position()).sqrMagnitude() < kReachSquared;
}

MonsterUnit* BulletFollowCtrler::GetTargetMonster() {
    const bool held = engine::UICamera::IsPrimaryPointerHeld();
    const bool onField = held && !engine::UICamera::IsPointerOverUI();
    MonsterUnit* fixed = s_fixedMonsterUnit.Get();
    // The remembered fish must be in the Normal state, which is stricter than Pick, where any
    // state but Dead will do.
    if (fixed && Fit(fixed, true) && !onField) return fixed;
    const engine::Vector2 p = engine::UICamera::PrimaryPointerPosition();
    // Pick's null is not stored: when no fish is fit, the former choice stands and is returned.
    if (MonsterUnit* chosen = Pick(onField ? &p : nullptr)) s_fixedMonsterUnit = chosen;
    return s_fixedMonsterUnit.Get();
}

MonsterUnit* BulletFollowCtrler::GetRichestMonster() {
    return Pick(nullptr);
}

}  // namespace client
