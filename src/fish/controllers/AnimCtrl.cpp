/*
 * Drives a model's Animation and its death tween. PlayAnim and PlayIdle store what should follow,
 * and Update acts on it once the Animation stops playing. Both death calls go through Die, which
 * builds the tween once and leaves Update to advance it while dying_ is set.
 */
#include "fish/controllers/AnimCtrl.h"

#include "engine/assets/ComponentFields.h"

namespace client {

void AnimCtrl::Awake() {
    if (engine::SceneObject* go = sceneObject())
        m_Ani = engine::Ref<engine::Animation>(go->GetComponentInChildren<engine::Animation>(true));
}

void AnimCtrl::Update() {
    if (engine::Animation* anim = m_Ani.Get(); anim && !anim->isPlaying()) {
        if (!next_.empty()) anim->Play(next_);
        // The callback is moved out and the member cleared before the call, so a callback that
        // starts another PlayAnim keeps the new onEnd it sets.
        if (OnCallBack cb = std::move(onEnd_)) {
            onEnd_ = nullptr;
            cb(this);
        }
    }
    if (dying_ && deathTween_) deathTween_->Update();
}

void AnimCtrl::PlayIdle(const std::string& clip) {
    next_ = clip;
    if (engine::Animation* anim = m_Ani.Get()) anim->Play(clip);
    dying_ = false;
}

void AnimCtrl::PlayAnim(const std::string& clip, float speed, OnCallBack onEnd, const std::string& next) {
    if (engine::Animation* anim = m_Ani.Get()) {
        // For a clip the model lacks, the current clip, next_ and the pending callback stay as
        // they are, and the onEnd passed in is dropped without being called.
        if (engine::AnimationState* state = anim->GetState(clip)) {
            // Rewinding makes a repeated clip start from its beginning.
            state->SetNormalizedTime(0);
            state->speed = speed;
            anim->Play(clip);
            played_ = clip;
            next_ = next;
            onEnd_ = std::move(onEnd);
        }
    }
    dying_ = false;
}

bool AnimCtrl::IsPlaying(const std::string& clip) const {
    const engine::Animation* anim = m_Ani.Get();
    return anim && anim->IsPlaying(clip);
}

void AnimCtrl::PlayNormalDeath(std::int32_t deadScale, float deathTime, MultiFishRotate rotate,
                               OnCallBack onDeath) {
    Die(deadScale, deathTime, rotate, engine::Vector3::zero, 0, 0, std::move(onDeath));
}

void AnimCtrl::PlayDeath(std::int32_t deadScale, float deathTime, MultiFishRotate rotate,
                         const engine::Vector3& direction, OnCallBack onDeath) {
    Die(deadScale, deathTime, rotate, direction, deadMoveDis, deadMoveTime, std::move(onDeath));
}

void AnimCtrl::Die(std::int32_t deadScale, float deathTime, MultiFishRotate rotate,
                   const engine::Vector3& direction, float distance, float moveTime, OnCallBack onDeath) {
    onDeath_ = std::move(onDeath);
    dying_ = true;
    // Later deaths reuse the first tween and pass it only the new direction.
    if (deathTween_) {
        deathTween_->Reset(direction);
        return;
    }
    engine::SceneObject* go = sceneObject();
    deathTween_ = MonsterDeathTween::PlayAni(
        go, deadScale, rotate,
        [this] {
            // Reads onDeath_ through this instead of capturing the callback, so a reused tween
            // calls the one from the latest death.
            if (onDeath_) onDeath_(this);
            dying_ = false;
        },
        go->transform().localScale(), deathTime, direction, distance, moveTime);
}

void AnimCtrl::RegisterType() {
    engine::ComponentRegistry::Register<AnimCtrl>("AnimCtrl", [](engine::FieldList<AnimCtrl>& f) {
        f.Field("deadMoveDis", &AnimCtrl::deadMoveDis).Field("deadMoveTime", &AnimCtrl::deadMoveTime);
    });
}

}  // namespace client
