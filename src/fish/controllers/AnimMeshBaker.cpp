/*
 * Poses a model at chosen times of its clips and bakes each pose into a plain mesh.
 * AnimMeshBaker::Init creates a holder with the template model under it, and PlayAnim then gives
 * each further clip its own copy of the model, described by an AnimBakerInfo. BakeAt on such an
 * info writes the mesh. The infos refer to scene objects without destroying them; DestroyObjects
 * removes the objects.
 */
#include "fish/controllers/AnimMeshBaker.h"

#include <cmath>

#include "fish/controllers/AnimMeshBakerMgr.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

using engine::SceneObject;

// Binds this info to a model copy and measures the clip. It returns false without a renderer, an
// Animation or the clip; clip_ is then not set, so on a fresh info state() stays null and BakeAt
// does nothing.
bool AnimBakerInfo::InitCopy(SceneObject* copy, const std::string& clipName, bool reCull) {
    if (!copy) return false;
    copy_ = engine::Ref<SceneObject>(copy);
    // Renames the object itself, so a template model used for its own default clip takes that
    // clip's name too.
    copy->SetName(clipName);
    auto* skinned = copy->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    auto* anim = copy->GetComponentInChildren<engine::Animation>(true);
    if (skinned) skinned->updateWhenOffscreen = false;
    if (anim) anim->cullingType = engine::Animation::CullingType::BasedOnRenderers;
    if (!skinned || !anim) {
        GameLogger::LogError("AnimBakerInfo Init is nil go name = " + copy->name());
        return false;
    }
    skinned_ = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
    animation_ = engine::Ref<engine::Animation>(anim);
    engine::AnimationState* s = anim->GetState(clipName);
    if (!s) {
        GameLogger::LogError("AnimMeshBaker Init animState is null name = " + clipName);
        return false;
    }
    clip_ = clipName;
    length_ = s->length;
    // The cast drops a part frame: at a rate of 30, a clip of 1.25 seconds gives 37.5 and so 37
    // frames.
    frameCount_ = static_cast<std::int32_t>(length_ * static_cast<float>(AnimMeshBakerMgr::frameRate()));
    if (reCull) anim->cullingType = engine::Animation::CullingType::BasedOnRenderers;
    return true;
}

bool AnimBakerInfo::Init(SceneObject* copy, const std::string& clipName) {
    return InitCopy(copy, clipName, false);
}

bool AnimCrossFadeInfo::Init(SceneObject* copy, const std::string& clipName) {
    return InitCopy(copy, clipName, true);
}

// Looked up on every call, so the result is null once the Animation is gone or if no clip was
// bound.
engine::AnimationState* AnimBakerInfo::state() const {
    engine::Animation* anim = animation_.Get();
    return anim && !clip_.empty() ? anim->GetState(clip_) : nullptr;
}

void AnimBakerInfo::PlayAnim(const std::string& clipName, engine::WrapMode wrap) {
    engine::Animation* anim = animation_.Get();
    engine::AnimationState* s = anim ? anim->GetState(clipName) : nullptr;
    if (!s) return;
    s->wrapMode = wrap;
    anim->Play(clipName);
}

// Bakes the bound clip at the given time in seconds. The frame index is ignored; only the time
// selects the pose.
void AnimBakerInfo::BakeAt(engine::MeshFilter* meshHolder, std::int32_t, float time) {
    engine::AnimationState* s = state();
    engine::SkinnedMeshRenderer* skinned = skinned_.Get();
    if (!s || !skinned || !meshHolder) return;
    s->time = time;
    // Applies the time just set to the bones at once, which has to happen before BakeMesh reads
    // them. A non-null state() above means animation_ is still alive.
    animation_->Sample();
    // A mesh is created only when the holder has none. An existing one is overwritten, so
    // everything sharing it gets the new pose.
    if (!meshHolder->sharedMesh) meshHolder->sharedMesh = std::make_shared<engine::Mesh>();
    skinned->BakeMesh(*meshHolder->sharedMesh);
}

AnimMeshBaker::~AnimMeshBaker() = default;

SceneObject* AnimMeshBaker::Init(std::int32_t templateId) {
    SceneObject* model = ResourceManager::instance().InstantiateSceneObject(templateId);
    if (!model) {
        GameLogger::LogError("AnimMeshBaker Init go is nil prefabID = " + std::to_string(templateId));
        return nullptr;
    }
    SceneObject* holder = SceneObject::Create(std::to_string(templateId));
    // Both references are stored before the checks below, so DestroyObjects can still remove the
    // objects after a failed Init.
    holder_ = engine::Ref<SceneObject>(holder);
    model_ = engine::Ref<SceneObject>(model);
    model->SetParent(holder, false);
    auto* skinned = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    if (!skinned) {
        GameLogger::LogError("AnimMeshBaker skinnedMeshRenderer is nil go name = " + model->name());
        return nullptr;
    }
    auto* anim = model->GetComponentInChildren<engine::Animation>(true);
    if (!anim) {
        GameLogger::LogError("AnimMeshBaker Animation is nil go name = " + model->name());
        return nullptr;
    }
    skinned_ = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
    animation_ = engine::Ref<engine::Animation>(anim);
    collider_ =
        engine::Ref<engine::SphereCollider>(model->GetComponentInChildren<engine::SphereCollider>(true));
    // The default clip is played by the model itself, so it needs no copy.
    if (!anim->clip.empty() && anim->GetState(anim->clip)) AddClip(anim->clip, model);

    holder->transform().SetPosition(engine::Vector3::zero);
    holder->transform().SetRotation(engine::Quaternion::identity);
    model->transform().SetPosition(engine::Vector3::zero);
    model->transform().SetRotation(engine::Quaternion::identity);
    engine::Transform& node = skinned->transform();
    // Read only after holder and model are at the origin without rotation, so position and angles
    // describe the renderer's node within the model and not where the model happened to stand.
    scale_ = node.lossyScale();
    euler_ = node.eulerAngles();
    position_ = node.position();
    return holder;
}

// Stores an info only if it could be bound. The map owns it through a unique_ptr, so the returned
// pointer holds until the same clip is added again or DestroyObjects runs.
AnimBakerInfo* AnimMeshBaker::AddClip(const std::string& clipName, SceneObject* model) {
    auto info = std::make_unique<AnimBakerInfo>();
    if (!info->Init(model, clipName)) return nullptr;
    AnimBakerInfo* raw = info.get();
    clips_[clipName] = std::move(info);
    return raw;
}

AnimBakerInfo* AnimMeshBaker::PlayAnim(const std::string& clipName, engine::WrapMode wrap) {
    AnimBakerInfo* info = nullptr;
    if (auto it = clips_.find(clipName); it != clips_.end()) {
        info = it->second.get();
    } else if (SceneObject* model = model_.Get()) {
        // With no clip bound yet, the model itself takes this one. It is also the source of later
        // copies, so it must survive a failure, while a failed copy is destroyed.
        const bool first = clips_.empty();
        SceneObject* copy = first ? model : engine::Instantiate(model, holder_.Get());
        info = AddClip(clipName, copy);
        // A copy that cannot play the clip is of no use to anyone.
        if (!info && !first) engine::DestroyImmediate(copy);
    }
    if (!info) {
        GameLogger::LogError("AnimMeshBaker PlayAnim bakerInfo is null");
        return nullptr;
    }
    info->PlayAnim(clipName, wrap);
    return info;
}

// Built on the first call and kept, so later calls return the same info whatever clip they name.
// It gets its own copy of the model, which leaves the poses of the clips in clips_ undisturbed.
AnimCrossFadeInfo* AnimMeshBaker::GetCrossFadeInfo(const std::string& clipName, engine::WrapMode) {
    if (crossFade_) return crossFade_.get();
    SceneObject* model = model_.Get();
    if (!model) return nullptr;
    crossFade_ = std::make_unique<AnimCrossFadeInfo>();
    // The result is not checked: an info that failed to bind is still returned, and its BakeAt
    // does nothing.
    crossFade_->Init(engine::Instantiate(model, holder_.Get()), clipName);
    return crossFade_.get();
}

// The infos go first because they refer to the objects destroyed next. Model and copies sit under
// the holder and go with it; the model is destroyed directly only when there is no holder.
void AnimMeshBaker::DestroyObjects() {
    clips_.clear();
    crossFade_.reset();
    if (SceneObject* holder = holder_.Get())
        engine::DestroyImmediate(holder);
    else if (SceneObject* model = model_.Get())
        engine::DestroyImmediate(model);
}

}  // namespace client
