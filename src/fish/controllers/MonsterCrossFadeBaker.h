#pragma once

#include <string>

#include "fish/controllers/MonsterAnimBaker.h"

namespace client {

class AnimCrossFadeInfo;

// A baked-mesh animator that cross-fades between clips on the template's
// own animation, which then animates always; each frame it sets the clips'
// times to the fish's own before sampling and baking.
class MonsterCrossFadeBaker : public MonsterAnimBaker {
public:
    std::string ToString() const override { return "MonsterCrossFadeBaker"; }

    bool CreateBakerRes(engine::SceneObject* fish, AnimMeshBaker* templ) override;
    // The new clip's time left; 0 (logged) for a clip the template lacks.
    float CrossFade(const std::string& clip, engine::WrapMode wrap) override;
    void Step() override;

    const std::string& currentState() const { return current_; }
    const std::string& previousState() const { return previous_; }
    float previousPlayTime() const { return previousPlayTime_; }
    float fadeTimeLeft() const { return fadeLeft_; }
    float blend() const { return blend_; }
    float blendRate() const { return blendRate_; }
    bool crossFadeStarted() const { return crossFadeInfo_ != nullptr; }

private:
    engine::Ref<engine::Animation> anim_;
    // States by name: the animation's state list may grow and move them.
    std::string current_;
    std::string previous_;
    float previousPlayTime_ = 0;
    float fadeLeft_ = 0;
    float blend_ = 0;
    float blendRate_ = 0;
    AnimCrossFadeInfo* crossFadeInfo_ = nullptr;
};

}  // namespace client
