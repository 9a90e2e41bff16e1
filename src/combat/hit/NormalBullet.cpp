/*
 * Moves a bullet each frame and decides how its flight ends. Init places it, prepares the
 * controllers and registers it with the hit detector, unless it follows a fish; hits then come in
 * through OnHit, while Update handles arrival at a target and the border. The endings with a catch
 * meet in Finish, and Recycle ends a flight without a report. The finished flag lets both take
 * effect once per flight, and callers test it after anything that may have ended the bullet.
 */
#include "combat/hit/NormalBullet.h"

#include "combat/fire/AttackCommander.h"
#include "combat/ScreenBorder.h"
#include "combat/hit/ColliderManager.h"
#include "combat/table/SeatManager.h"
#include "effects/Fps.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/config/WeaponCfg.h"

namespace client {

namespace {
const TransformList kNothing;
}

NormalBullet::NormalBullet() : reportHit_([this](const TransformList& fish) { Report(fish); }) {
    caught_.reserve(BulletLightningCtrler::kListRoom);
}

// The report callback is built anew because it captures this; a copied one would report through
// the source bullet. The controllers also start fresh and are bound to the new bullet in Init.
NormalBullet::NormalBullet(const NormalBullet& o)
    : BaseBullet(o),
      bounceMargin(o.bounceMargin),
      reportHit_([this](const TransformList& fish) { Report(fish); }) {
    caught_.reserve(BulletLightningCtrler::kListRoom);
}

void NormalBullet::RegisterType() {
    engine::ComponentRegistry::Register<NormalBullet>("NormalBullet", [](engine::FieldList<NormalBullet>& f) {
        f.Field("bounceMargin", &NormalBullet::bounceMargin);
    });
}

void NormalBullet::Init(const BulletShot& shot) {
    BaseBullet::Init(shot);
    trans_->SetPosition(shot.from);
    trans_->SetLocalEulerAngles(engine::Vector3(-90, 0, 0));
    trans_->Rotate(engine::Vector3::up, shot.angle - 90, engine::Space::Self);

    pingpong_.Init(*this);
    through_.Init(*this);
    convolute_.Init(*this);
    lightning_.Init(*this);
    target_.Init(*this);
    follow_.Init(*this);
    // The target must be set before the follow test below, which decides on registration.
    follow_.SetTargetMonster(shot.targetGuid);

    // Read after the rotation above, since the speed is laid along the turned forward axis.
    // Without a weapon config the bullet stands still.
    velocity = trans_->forward().normalized() * (weaponCfg ? weaponCfg->speed : 0.0f);
    registered_ = false;
    if (!follow_.IsFollowBullet()) {
        ColliderManager::instance()->AddBullet(trans_, kRadius, kNetRadius,
                                               [this](const TransformList& fish) { OnHit(fish); });
        registered_ = true;
    }
}

void NormalBullet::Update() {
    if (finished) return;
    BaseBullet::Update();
    const float dt = engine::Time::deltaTime();
    through_.Step(dt);
    convolute_.Step(dt);

    // Explode may hand the bullet back, hence the finished test after it. When the net held
    // nothing, the target is dropped and the bullet moves on in this same frame.
    if (target_.IsActive() && target_.IsReachTargetPos()) {
        Explode(false);
        if (finished) return;
    }
    if (follow_.IsFollowBullet()) {
        follow_.FollowMoveBullet();
        if (follow_.IsReachTargetPos()) {
            Explode(true);
            if (finished) return;
        }
    }

    const engine::Vector3 oldPos = trans_->position();
    engine::Vector3 newPos = oldPos + velocity * dt;
    if (BorderTest(oldPos, newPos)) {
        // BorderTest has already clamped newPos and turned the velocity, so a granted bounce needs
        // nothing more than the move at the end. TryBounce runs first, even when the low frame
        // rate then ends the flight.
        const bool bounced = pingpong_.TryBounce();
        const bool dropFrames = Fps::fps() <= kLowFrameRate && chairId != SeatManager::instance().myChairId();
        if (!bounced || dropFrames) {
            // The net is cast at the bullet's transform, so the clamped position must be set
            // before the catch.
            trans_->SetPosition(newPos);
            ColliderManager* hits = ColliderManager::instance();
            const TransformList* caught =
                hits ? hits->CatchFishUseOneNet(trans_, weaponCfg ? weaponCfg->radius2 : 0) : nullptr;
            Finish(caught ? *caught : kNothing);
            return;
        }
    }
    trans_->SetPosition(newPos);
}

// An edge counts only when the bullet moves towards it, so one that starts outside and flies
// inward is not turned back. With an upper edge of 360 and a margin of 10, a step from y 345 to
// 355 ends at 350, and a y velocity of 600 becomes -600. The axes are tested separately, so a
// corner flips both.
bool NormalBullet::BorderTest(const engine::Vector3& oldPos, engine::Vector3& newPos) {
    const float m = bounceMargin;
    bool hit = false;
    if (newPos.y > oldPos.y && newPos.y > ScreenBorder::bdMaxY - m) {
        newPos.y = ScreenBorder::bdMaxY - m;
        velocity.y = -velocity.y;
        hit = true;
    } else if (newPos.y < oldPos.y && newPos.y < ScreenBorder::bdMinY + m) {
        newPos.y = ScreenBorder::bdMinY + m;
        velocity.y = -velocity.y;
        hit = true;
    }
    if (newPos.x > oldPos.x && newPos.x > ScreenBorder::bdMaxX - m) {
        newPos.x = ScreenBorder::bdMaxX - m;
        velocity.x = -velocity.x;
        hit = true;
    } else if (newPos.x < oldPos.x && newPos.x < ScreenBorder::bdMinX + m) {
        newPos.x = ScreenBorder::bdMinX + m;
        velocity.x = -velocity.x;
        hit = true;
    }
    return hit;
}

void NormalBullet::Explode(bool followMode) {
    ColliderManager* hits = ColliderManager::instance();
    const TransformList* net =
        hits ? hits->CatchFishUseOneNet(trans_, weaponCfg ? weaponCfg->radius2 : 0) : nullptr;
    caught_.clear();
    if (net) {
        MonsterMgr& fish = MonsterMgr::instance();
        const std::int64_t followed = follow_.GetTargetMonsterGuid();
        for (engine::Transform* node : *net) {
            ZQSystem::ZQMonsterUnit* unit = fish.GetMonsterUnitByColliderTrans(node);
            // Nodes without a known fish are dropped; in follow mode so is every fish but the
            // followed one.
            if (!unit || (followMode && unit->guid != followed)) continue;
            caught_.push_back(node);
        }
    }
    if (!caught_.empty()) {
        const TransformList& chained = lightning_.Lightning(caught_);
        // Lightning may return the very list it was given, and assigning a vector from its own
        // range is not allowed.
        if (&chained != &caught_) caught_.assign(chained.begin(), chained.end());
    }
    if (followMode || !caught_.empty())
        Finish(caught_);
    else
        target_.Deactivate();
}

// Hits on the way are ignored while a target position is active. Otherwise lightning extends the
// list first, then piercing is tried before rebounding; a controller that accepts gets the
// callback for the report and the bullet flies on.
void NormalBullet::OnHit(const TransformList& fish) {
    if (finished || target_.IsActive()) return;
    const TransformList& all = lightning_.Lightning(fish);
    if (through_.TryPierce(all, reportHit_)) return;
    if (convolute_.TryRebound(all, reportHit_)) return;
    Finish(all);
}

// The list is read last, by Report, so it must stay valid while the bullet is unregistered and
// handed back.
void NormalBullet::Finish(const TransformList& fish) {
    BaseBullet::Finish(fish);
    if (finished) return;
    finished = true;
    Unregister();
    HandBack();
    Report(fish);
}

void NormalBullet::Recycle() {
    if (finished) return;
    finished = true;
    Unregister();
    HandBack();
}

// The flag is cleared first, so a second call does nothing, and follow bullets leave at once.
void NormalBullet::Unregister() {
    if (!registered_) return;
    registered_ = false;
    if (ColliderManager* hits = ColliderManager::existing()) hits->RemoveBullet(trans_);
}

void NormalBullet::HandBack() {
    AttackCommander::instance().CacheBullet(this);
}

}  // namespace client
