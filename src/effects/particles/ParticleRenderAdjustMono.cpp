/*
 * Repeats a render queue adjustment over a few frames and then rests until it is started again.
 * Init, being enabled and a notice from the back panel each refill the countdown, which LateUpdate
 * spends. Subscribe and Unsubscribe keep at most one listener on a panel, and OnDestroy removes
 * it.
 */
#include "effects/particles/ParticleRenderAdjustMono.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"
#include "foundation/util/EngineUtils.h"

namespace client {

void ParticleRenderAdjustMono::RegisterType() {
    engine::ComponentRegistry::Register<ParticleRenderAdjustMono>(
        "ParticleRenderAdjustMono", [](engine::FieldList<ParticleRenderAdjustMono>& f) {
            f.Field("mBackPanel", &ParticleRenderAdjustMono::mBackPanel)
                .Field("mFrontPanel", &ParticleRenderAdjustMono::mFrontPanel);
        });
}

void ParticleRenderAdjustMono::Init(engine::UIPanel* back, engine::UIPanel* front) {
    if (!sceneObject()) return;
    mBackPanel = back;
    mFrontPanel = front;
    mObj = sceneObject();
    if (back) Subscribe();
    calculateTime = kFrames;
    // No frame has this number, so the next LateUpdate counts even if the current frame was
    // already handled.
    mFrame = -1;
    SetEnabled(true);
}

void ParticleRenderAdjustMono::Subscribe() {
    Unsubscribe();
    engine::UIPanel* back = mBackPanel.Get();
    if (!back) return;
    // The listener holds a Ref and not a bare pointer, so a notice that comes after this component
    // is gone does nothing.
    engine::Ref<ParticleRenderAdjustMono> self(this);
    listenerId_ = back->AddStartingRenderQueueListener([self] {
        if (ParticleRenderAdjustMono* me = self.Get()) me->Init(me->mBackPanel.Get(), me->mFrontPanel.Get());
    });
    listenedPanel_ = back;
}

void ParticleRenderAdjustMono::Unsubscribe() {
    // Goes through listenedPanel_ because Init may already have replaced mBackPanel, while the
    // listener still sits on the former panel.
    if (engine::UIPanel* p = listenedPanel_.Get()) p->RemoveStartingRenderQueueListener(listenerId_);
    listenedPanel_ = nullptr;
    listenerId_ = 0;
}

void ParticleRenderAdjustMono::Start() {
    if (!mObj) mObj = sceneObject();
    if (mBackPanel) Subscribe();
}

void ParticleRenderAdjustMono::OnEnable() {
    calculateTime = kFrames;
}

void ParticleRenderAdjustMono::LateUpdate() {
    if (calculateTime > 0) {
        const int frame = engine::Time::frameCount();
        if (frame == mFrame) return;
        --calculateTime;
        mFrame = frame;
        EngineUtils::ChangeParticleRenderQueueBetweenTwoPanel(mObj.Get(), mBackPanel.Get(),
                                                              mFrontPanel.Get());
        return;
    }
    calculateTime = 0;
    // Started in frame 10, the adjustment runs in frames 10 to 13, and frame 14 switches the
    // component off.
    SetEnabled(false);
}

void ParticleRenderAdjustMono::OnDestroy() {
    Unsubscribe();
}

}  // namespace client
