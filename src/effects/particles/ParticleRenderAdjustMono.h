#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace engine {
class UIPanel;
}

namespace client {

// Draws its object's effect between two UI panels: on four successive
// frames after each Init or enable, its renderers get the render queue
// s + n + 1 and the front panel s + n + 2 (s the back panel's starting
// queue, n its draw calls), then it switches itself off. A change of the
// back panel's starting queue starts it again. Template type name
// "ParticleRenderAdjustMono".
class ParticleRenderAdjustMono : public engine::Behaviour {
public:
    static constexpr int kFrames = 4;
    static void RegisterType();

    ParticleRenderAdjustMono() = default;
    // A copy keeps the panels; it subscribes on its own when it starts.
    ParticleRenderAdjustMono(const ParticleRenderAdjustMono& o)
        : Behaviour(o), mBackPanel(o.mBackPanel), mFrontPanel(o.mFrontPanel) {}

    void Init(engine::UIPanel* back, engine::UIPanel* front);

    engine::Ref<engine::UIPanel> mBackPanel;
    engine::Ref<engine::UIPanel> mFrontPanel;
    engine::Ref<engine::SceneObject> mObj;
    int calculateTime = kFrames;
    int mFrame = -1;

protected:
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::Ref<engine::UIPanel> listenedPanel_;
    int listenerId_ = 0;
};

}  // namespace client
