#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animation.h"
#include "engine/render/Renderer.h"

namespace client {

class AnimMeshBaker;
class AnimBakerInfo;

// A fish's baked-mesh animator: the fish carries a plain mesh node ("Hips")
// and, each frame, poses the shared parked model at its own play time and
// bakes it into that mesh. A component of the fish object, made by whoever
// sets the fish unit's monsterAnimBaker (the scripts); the animation
// controller starts its clips and runs its per-frame step.
class MonsterAnimBaker : public engine::Behaviour {
public:
    std::string ToString() const override { return "MonsterAnimBaker"; }

    // Builds the fish's mesh node from the template; false (logged, nothing
    // changed) without a template or when the fish object has children.
    virtual bool CreateBakerRes(engine::SceneObject* fish, AnimMeshBaker* templ);
    // Starts the clip; its duration in seconds (0 when it cannot play).
    virtual float CrossFade(const std::string& clip, engine::WrapMode wrap);
    // Advances the play time by the frame's and bakes the pose.
    virtual void Step();

    AnimMeshBaker* GetAnimMeshBaker() const { return templ_; }
    float PlayAnim(const std::string& clip, engine::WrapMode wrap);
    // The animation of the template the fish plays through, or null.
    engine::Animation* templateAnimation() const;

    engine::SceneObject* hips() const { return hips_.Get(); }
    engine::MeshFilter* meshHolder() const { return meshHolder_.Get(); }
    engine::MeshRenderer* meshRenderer() const { return meshRenderer_.Get(); }
    AnimBakerInfo* currentInfo() const { return info_; }
    float playTime() const { return playTime_; }
    std::int32_t frameCount() const { return frameCount_; }
    engine::WrapMode wrapMode() const { return wrap_; }

    // Registers "MonsterAnimBaker" and "MonsterCrossFadeBaker" (no fields),
    // so that a fish object that carries one can be copied.
    static void RegisterType();

    // Script factory: the animator on the object, added when absent; the
    // cross-fading kind when asked (an object keeps the kind it has).
    static MonsterAnimBaker* GetOrAdd(engine::SceneObject* fish, bool crossFade);

protected:
    AnimMeshBaker* templ_ = nullptr;
    engine::Ref<engine::SceneObject> hips_;
    engine::Ref<engine::MeshFilter> meshHolder_;
    engine::Ref<engine::MeshRenderer> meshRenderer_;
    AnimBakerInfo* info_ = nullptr;
    std::int32_t frameIndex_ = 0;
    std::int32_t frameCount_ = 0;
    float playTime_ = 0;
    engine::WrapMode wrap_ = engine::WrapMode::Default;
};

}  // namespace client
