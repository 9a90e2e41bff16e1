/*
 * Blends clips on the template's own animation and bakes the result into the fish's mesh.
 * CrossFade records the clip being left and the one being entered, with a separate play time for
 * both, and Step writes those times into the animation states before sampling. The fade lasts as
 * long as the clip being left still had to run. Step does nothing until CrossFade has obtained its
 * cross-fade data.
 */
#include "fish/controllers/MonsterCrossFadeBaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "fish/controllers/AnimMeshBaker.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
// What is left of a state's clip; a time past the length counts within the
// pass it has reached.
float Remaining(const engine::AnimationState& s) {
    // With length 2 and time 5, left is -3, so the result is 2 - fmod(5, 2) = 1. A clip of zero
    // length gives 0 instead of dividing by it.
    float left = s.length - s.time;
    if (left < 0) left = s.length > 0 ? s.length - std::fmod(s.time, s.length) : 0.0f;
    return left;
}
}  // namespace

bool MonsterCrossFadeBaker::CreateBakerRes(engine::SceneObject* fish, AnimMeshBaker* templ) {
    if (!MonsterAnimBaker::CreateBakerRes(fish, templ)) return false;
    anim_ = engine::Ref<engine::Animation>(templ->animation());
    if (engine::Animation* anim = anim_.Get())
        anim->cullingType = engine::Animation::CullingType::AlwaysAnimate;
    if (engine::SkinnedMeshRenderer* skinned = templ->skinnedRenderer()) skinned->updateWhenOffscreen = true;
    return true;
}

float MonsterCrossFadeBaker::CrossFade(const std::string& clip, engine::WrapMode wrap) {
    engine::Animation* anim = anim_.Get();
    if (!templ_ || !anim) {
        GameLogger::LogError("MonsterAnimBaker PlayAnim animMeshBaker is null");
        return 0;
    }
    engine::AnimationState* next = anim->GetState(clip);
    if (!next) {
        GameLogger::LogError("MonsterCrossFadeBaker CrossFade animState is null name = " + clip);
        return 0;
    }
    // Step runs only while this is non-null.
    crossFadeInfo_ = templ_->GetCrossFadeInfo(clip, wrap);
    wrap_ = wrap;
    float fade = 0;
    if (engine::AnimationState* cur = current_.empty() ? nullptr : anim->GetState(current_)) {
        previous_ = current_;
        fade = Remaining(*cur);
        previousPlayTime_ = cur->time;
    }
    current_ = clip;
    // The clip starts from the time its state holds, not from 0, and the returned duration counts
    // from there: length 2 at time 0.5 returns 1.5.
    playTime_ = next->time;
    next->wrapMode = wrap;
    blend_ = 0;
    // Replaying the current clip has nothing to fade from. Kept as its own predecessor, it would
    // have two different times written to one state in Step.
    if (previous_ == current_) {
        previous_.clear();
        blend_ = 1;
        fade = 0;
    }
    // A fade of nothing blends fully at once.
    if (fade > 0) {
        // A fade of 0.5 s gives a rate of 2 per second, so a frame of 0.1 s adds 0.2 to the blend.
        blendRate_ = (1 - blend_) / fade;
    } else {
        blend_ = 1;
        blendRate_ = 0;
    }
    fadeLeft_ = fade;
    anim->CrossFade(clip, fade);
    return next->length - next->time;
}

void MonsterCrossFadeBaker::Step() {
    if (!crossFadeInfo_) return;
    engine::Animation* anim = anim_.Get();
    if (!anim) return;
    const float dt = engine::Time::deltaTime();
    playTime_ += dt;
    engine::AnimationState* cur = anim->GetState(current_);
    if (!cur) return;
    // The state belongs to the template's animation, so the fish's own clock is written into it
    // before the pose is sampled.
    cur->time = playTime_;
    blend_ = std::min(1.0f, blend_ + blendRate_ * dt);
    for (engine::AnimationState* s : anim->playingStates())
        if (s->name != current_ && s->name != previous_) s->time = 1;
    if (engine::AnimationState* prev = previous_.empty() ? nullptr : anim->GetState(previous_)) {
        fadeLeft_ -= dt;
        if (fadeLeft_ <= 0) {
            prev->time = 1;
            previous_.clear();
        } else {
            // The clip being left keeps moving during the fade rather than freezing at the pose
            // where it was interrupted.
            previousPlayTime_ += dt;
            prev->time = previousPlayTime_;
            if (!anim->IsPlaying(previous_)) anim->CrossFade(previous_, Remaining(*prev));
        }
    }
    // Looked up again because a CrossFade call above may have grown the state list and moved the
    // states.
    cur = anim->GetState(current_);
    if (cur && !anim->IsPlaying(current_)) anim->CrossFade(current_, Remaining(*cur));
    // Sampling applies the times set above to the bones; baking before it would capture an older
    // pose.
    anim->Sample();
    engine::SkinnedMeshRenderer* skinned = templ_ ? templ_->skinnedRenderer() : nullptr;
    engine::MeshFilter* holder = meshHolder_.Get();
    if (skinned && holder) {
        if (!holder->sharedMesh) holder->sharedMesh = std::make_shared<engine::Mesh>();
        skinned->BakeMesh(*holder->sharedMesh);
    }
}

}  // namespace client
