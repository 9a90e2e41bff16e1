/*
 * Plays a fish's death as a chain of timed steps, with a spin applied beside it. Init builds the
 * chain from the push and the scaling that were asked for, Update advances it, and the end
 * callback runs through End when it finishes. With no steps there is no chain, and Update only
 * counts up to the death time. Reset replays the same chain from the fish's current position.
 */
#include "fish/controllers/MonsterDeathTween.h"

#include "engine/core/Time.h"
#include "fish/controllers/MultiFishComp.h"

namespace client {

std::unique_ptr<MonsterDeathTween> MonsterDeathTween::PlayAni(engine::SceneObject* fish, std::int32_t deadScale,
                                                              MultiFishRotate rotate, EndCallback onEnd,
                                                              const engine::Vector3& localScale, float deathTime,
                                                              const engine::Vector3& direction,
                                                              float moveDistance, float moveTime) {
    auto tween = std::make_unique<MonsterDeathTween>();
    tween->Init(fish, deadScale, rotate, std::move(onEnd), localScale, deathTime, direction, moveDistance,
                moveTime);
    return tween;
}

void MonsterDeathTween::Init(engine::SceneObject* fish, std::int32_t deadScale, MultiFishRotate rotate,
                             EndCallback onEnd, const engine::Vector3& localScale, float deathTime,
                             const engine::Vector3& direction, float moveDistance, float moveTime) {
    onEnd_ = std::move(onEnd);
    node_ = fish;
    multi_ = fish ? fish->GetComponent<MultiFishComp>() : nullptr;
    deathTime_ = deathTime;
    rotate_ = rotate;
    deadScale_ = deadScale;
    direction_ = direction;
    moveDistance_ = moveDistance;
    done_ = false;
    elapsed_ = 0;
    engine::Transform* t = fish ? &fish->transform() : nullptr;
    std::vector<SimpleTween::TweenPtr> steps;
    if (moveDistance > 0) {
        const engine::Vector3 from = t ? t->position() : engine::Vector3::zero;
        // The push works in world space from where the fish is at this moment, so the target is
        // fixed now: from x = 2, direction (1, 0, 0) and distance 3 it ends at x = 5.
        move_ = std::make_shared<SimpleTween::TweenWorldPosition>(t, from, from + direction * moveDistance, moveTime,
                                                                  SimpleTween::Ease::Linner);
        steps.push_back(move_);
    }
    if (deadScale > 0) {
        // A death time of 1.3 s splits into 1 s of swelling and 0.3 s of shrinking. A local scale
        // of 2 then grows to 2.8 and ends at 0.6.
        const float swell = deathTime > 0 ? deathTime * 10 / 13 : 1.0f;
        const float shrink = deathTime > 0 ? deathTime * 3 / 13 : 0.3f;
        steps.push_back(std::make_shared<SimpleTween::TweenLocalScale>(t, localScale, localScale * 1.4f, swell,
                                                                       SimpleTween::Ease::Linner));
        steps.push_back(std::make_shared<SimpleTween::TweenLocalScale>(t, localScale * 1.4f, localScale * 0.3f,
                                                                       shrink, SimpleTween::Ease::Linner));
    }
    // started_ stays false here, so Update never spins a fish that has no steps.
    if (steps.empty()) return;
    sequence_ = std::make_shared<SimpleTween::TweenSequence>(std::move(steps));
    // The lambda holds a raw this, so the tween must stay at one address while the sequence can
    // still run; PlayAni therefore creates it on the heap before calling Init.
    sequence_->done = [this] { End(); };
    started_ = true;
}

void MonsterDeathTween::End() {
    // The callback may reset this tween for the next life: it is taken first.
    EndCallback cb = onEnd_;
    if (cb) cb();
}

void MonsterDeathTween::Reset(const engine::Vector3& direction) {
    done_ = false;
    elapsed_ = 0;
    direction_ = direction;
    // The push is aimed afresh from the fish's present position before the sequence restarts;
    // otherwise it would jump back to the place of the earlier death.
    if (move_) {
        engine::SceneObject* go = node_.Get();
        const engine::Vector3 from = go ? go->transform().position() : engine::Vector3::zero;
        move_->Init(go ? &go->transform() : nullptr, from, from + direction * moveDistance_);
    }
    if (sequence_) {
        sequence_->Reset();
        return;
    }
    End();
}

void MonsterDeathTween::Update() {
    const float dt = engine::Time::deltaTime();
    if (sequence_) {
        sequence_->Update(dt);
    } else if (!done_) {
        elapsed_ += dt;
        if (elapsed_ > deathTime_) {
            // Set before the callback, so that a Reset made inside it can clear the flag and start
            // a new wait.
            done_ = true;
            End();
        }
    }
    if (!started_ || rotate_ == MultiFishRotate::None || deathTime_ <= 0) return;
    const engine::Vector3 turn = rotate_ == MultiFishRotate::RoteX ? engine::Vector3(180, 0, 0) : engine::Vector3(0, 0, 360);
    // The turn is spread evenly over the death time: about z with a death time of 1 s, a frame of
    // 0.1 s turns 36 degrees. It goes on for as long as Update is called, also during the push.
    const engine::Vector3 step = turn * (dt / deathTime_);
    // When the fish has a MultiFishComp, the spin goes to it instead of the fish node, not to
    // both.
    if (MultiFishComp* multi = multi_.Get()) {
        multi->Rotate(step);
    } else if (engine::SceneObject* go = node_.Get()) {
        go->transform().Rotate(step);
    }
}

}  // namespace client
