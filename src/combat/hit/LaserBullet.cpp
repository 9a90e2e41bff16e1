/*
 * Draws a beam and runs it through a chain of timed states, from its first visible frame to its
 * return to the pool. Init places the line, sets elapsed to 0 and enters the first state; after
 * that, Update makes one Step per call, which handles one state. The fish are caught and reported
 * once on the way. A missing line renderer removes the picture, while the states and the catch run
 * on.
 */
#include "combat/hit/LaserBullet.h"

#include <cmath>

#include "combat/fire/AttackCommander.h"
#include "combat/hit/ColliderManager.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace client {

void LaserBullet::Awake() {
    BaseBullet::Awake();
    line_ = sceneObject()->GetComponentInChildren<engine::LineRenderer>(true);
    // The widths are saved here because Init sets the live ones to 0; Step restores them from
    // these fields.
    if (engine::LineRenderer* l = line_.Get()) {
        startWidth_ = l->startWidth;
        endWidth_ = l->endWidth;
    }
}

// The fire id stays the shot's, so that the fish-net report lists the beam's
// hits under it like any other bullet's.
void LaserBullet::Init(const BulletShot& shot) {
    BaseBullet::Init(shot);
    angle_ = shot.angle;
    trans_->SetPosition(shot.from);
    if (engine::LineRenderer* l = line_.Get()) {
        // A fade of the previous flight starts after 0.8 s and may still run when the bullet is
        // reused. It must stop before the widths are set again.
        engine::Tweens::Kill(l);
        if (l->positionCount() < 2) l->positions.resize(2);
        const float a = shot.angle / 180 * 3.1415927f;
        l->SetPosition(0, shot.from);
        // The x part is negated: angle 60 gives the direction (-0.5, 0.87), which is 120 degrees.
        // Step therefore passes 180 - angle_ to the catch, so that picture and hits agree.
        l->SetPosition(1, shot.from + engine::Vector3(-std::cos(a), std::sin(a), 0) * kLength);
        l->startWidth = 0;
        l->endWidth = 0;
    }
    state_ = State::ToTweenBig;
    elapsed = 0;
}

void LaserBullet::OnHit(const TransformList& fish) {
    Report(fish);
}

void LaserBullet::Update() {
    BaseBullet::Update();
    Step();
}

void LaserBullet::Step() {
    engine::LineRenderer* l = line_.Get();
    switch (state_) {
        case State::ToTweenBig:
            if (l) {
                l->startWidth = startWidth_;
                l->endWidth = endWidth_;
            }
            state_ = State::TweenBiging;
            break;
        case State::TweenBiging:
            if (elapsed > kAttackAt) state_ = State::ToAttack;
            break;
        case State::ToAttack: {
            ColliderManager* hits = ColliderManager::instance();
            const TransformList* fish =
                hits ? hits->CatchFishUseLaserNet(trans_, 180 - angle_, kHalfWidth) : nullptr;
            static const TransformList kNothing;
            if (fish && !fish->empty()) OnHit(*fish);
            Finish(fish ? *fish : kNothing);
            state_ = State::Attacking;
            break;
        }
        case State::Attacking:
            if (elapsed > kFadeAt) state_ = State::ToTweenSmall;
            break;
        case State::ToTweenSmall:
            if (l) {
                engine::Tweens::To([l] { return l->startWidth; }, [l](float w) { l->startWidth = w; }, 0,
                                   kFadeSeconds, l);
                engine::Tweens::To([l] { return l->endWidth; }, [l](float w) { l->endWidth = w; }, 0,
                                   kFadeSeconds, l);
            }
            state_ = State::TweenSmalling;
            break;
        case State::TweenSmalling:
            if (elapsed > kRecycleAt) state_ = State::Recycle;
            break;
        case State::Recycle:
            state_ = State::Finish;
            finished = true;
            AttackCommander::instance().CacheBullet(this);
            break;
        case State::Finish:
            break;
    }
}

}  // namespace client
