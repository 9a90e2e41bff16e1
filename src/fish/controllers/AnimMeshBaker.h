#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphereCollider.h"

namespace client {

// One copy of a baked model playing one clip: fish that play the clip set
// its time to their own, sample it and bake it into their meshes.
class AnimBakerInfo {
public:
    virtual ~AnimBakerInfo() = default;
    // The copy takes the clip's name; its renderer keeps no pose off screen
    // and its animation moves only when seen, so the parked copy stands
    // still. False (logged) when the copy lacks either or the clip.
    virtual bool Init(engine::SceneObject* copy, const std::string& clipName);
    void PlayAnim(const std::string& clipName, engine::WrapMode wrap);
    // Poses the copy at `time` and bakes it into the mesh; the frame is
    // not read. Nothing without the clip.
    virtual void BakeAt(engine::MeshFilter* meshHolder, std::int32_t frame, float time);

    engine::SceneObject* copy() const { return copy_.Get(); }
    engine::SkinnedMeshRenderer* skinnedRenderer() const { return skinned_.Get(); }
    engine::Animation* animation() const { return animation_.Get(); }
    // The clip's state, or null when the copy or the clip is gone.
    engine::AnimationState* state() const;
    float length() const { return length_; }
    const std::string& clip() const { return clip_; }
    std::int32_t frameCount() const { return frameCount_; }

protected:
    // The common part of Init; `reCull` sets the culling again once the
    // state was found.
    bool InitCopy(engine::SceneObject* copy, const std::string& clipName, bool reCull);

    engine::Ref<engine::SceneObject> copy_;
    engine::Ref<engine::SkinnedMeshRenderer> skinned_;
    engine::Ref<engine::Animation> animation_;
    std::string clip_;
    float length_ = 0;
    std::int32_t frameCount_ = 0;
};

// The copy a cross-fading animator marks its first cross-fade with.
class AnimCrossFadeInfo : public AnimBakerInfo {
public:
    bool Init(engine::SceneObject* copy, const std::string& clipName) override;
};

// The parked skinned model of one template id, one copy per clip played.
class AnimMeshBaker {
public:
    AnimMeshBaker() = default;
    AnimMeshBaker(const AnimMeshBaker&) = delete;
    AnimMeshBaker& operator=(const AnimMeshBaker&) = delete;
    ~AnimMeshBaker();

    // Instantiates the model of the template id under a holder named by the
    // id and records its skinned node's placement at the origin. The holder,
    // or null (logged) when the model, its skinned renderer or its
    // animation is missing.
    engine::SceneObject* Init(std::int32_t templateId);
    // The clip's info on that model object; null (logged) when the object
    // cannot play it.
    AnimBakerInfo* AddClip(const std::string& clipName, engine::SceneObject* model);
    // The clip's info, made on first use: on the model itself for the first
    // clip, on a new copy named after the clip for every further one.
    AnimBakerInfo* PlayAnim(const std::string& clipName, engine::WrapMode wrap);
    // The copy that marks a cross-fade, made on first use.
    AnimCrossFadeInfo* GetCrossFadeInfo(const std::string& clipName, engine::WrapMode wrap);
    AnimCrossFadeInfo* crossFadeInfo() const { return crossFade_.get(); }

    // Destroys the holder and everything under it (a template whose Init
    // failed).
    void DestroyObjects();

    engine::SceneObject* holder() const { return holder_.Get(); }
    engine::SceneObject* model() const { return model_.Get(); }
    engine::Transform* modelNode() const { return model_ ? &model_->transform() : nullptr; }
    engine::SkinnedMeshRenderer* skinnedRenderer() const { return skinned_.Get(); }
    engine::SphereCollider* sphereCollider() const { return collider_.Get(); }
    engine::Animation* animation() const { return animation_.Get(); }
    const engine::Vector3& recordedScale() const { return scale_; }
    const engine::Vector3& recordedEuler() const { return euler_; }
    const engine::Vector3& recordedPosition() const { return position_; }
    const std::map<std::string, std::unique_ptr<AnimBakerInfo>>& clips() const { return clips_; }

private:
    engine::Ref<engine::SceneObject> holder_;
    engine::Ref<engine::SceneObject> model_;
    engine::Ref<engine::SkinnedMeshRenderer> skinned_;
    engine::Ref<engine::SphereCollider> collider_;
    engine::Ref<engine::Animation> animation_;
    engine::Vector3 scale_{1, 1, 1};
    engine::Vector3 euler_;
    engine::Vector3 position_;
    std::map<std::string, std::unique_ptr<AnimBakerInfo>> clips_;
    std::unique_ptr<AnimCrossFadeInfo> crossFade_;
};

}  // namespace client
