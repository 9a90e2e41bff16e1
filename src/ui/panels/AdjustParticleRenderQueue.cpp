/*
 * Renumbers the render queues of the materials under an object, relative to a UI panel's starting
 * queue. Each enable schedules Adjust through DelayCallMgr, and Adjust can also be called
 * directly.
 */
#include "ui/panels/AdjustParticleRenderQueue.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "foundation/events/DelayCallMgr.h"

namespace client {

void AdjustParticleRenderQueue::OnEnable() {
    engine::Ref<AdjustParticleRenderQueue> self(this);
    // The delay is worked out once from the deltaTime at enable, so it is a span of time and not a
    // count of frames.
    DelayCallMgr::Call(
        [self] {
            if (auto* a = self.Get()) a->Adjust();
        },
        3 * engine::Time::deltaTime());
}

void AdjustParticleRenderQueue::Adjust() {
    if (!sceneObject()) return;
    // A panel found here is kept, so later calls skip the search.
    if (!basisPanel)
        basisPanel = engine::Ref<engine::UIPanel>(sceneObject()->GetComponentInParent<engine::UIPanel>());
    engine::UIPanel* panel = basisPanel.Get();
    if (!panel) return;
    engine::SceneObject* under = targetParticle ? targetParticle.Get() : sceneObject();
    std::vector<engine::Renderer*> renderers;
    // The sort and the numbering below dereference material(), so renderers without one are left
    // out.
    for (engine::Renderer* r : under->GetComponentsInChildren<engine::Renderer>(true))
        if (r->material()) renderers.push_back(r);
    if (renderers.empty()) return;
    const int base = panel->startingRenderQueue + (offset != 0 ? offset : panel->drawCallCount);
    std::stable_sort(renderers.begin(), renderers.end(), [](engine::Renderer* a, engine::Renderer* b) {
        return a->material()->renderQueue() < b->material()->renderQueue();
    });
    const int n = static_cast<int>(renderers.size());
    // With base 3005 and three renderers, FrontPanel gives 3005, 3006, 3007 and BackPanel gives
    // 3001, 3002, 3003. Either way the sorted order is kept.
    for (int i = 0; i < n; ++i)
        renderers[static_cast<size_t>(i)]->material()->SetRenderQueue(
            adjustType == AdjustType::FrontPanel ? base + i : base - 1 - n + i);
}

void AdjustParticleRenderQueue::RegisterType() {
    engine::ComponentRegistry::RegisterEnum<AdjustType>(
        {{"FrontPanel", AdjustType::FrontPanel}, {"BackPanel", AdjustType::BackPanel}});
    engine::ComponentRegistry::Register<AdjustParticleRenderQueue>(
        "AdjustParticleRenderQueue", [](engine::FieldList<AdjustParticleRenderQueue>& f) {
            f.Field("basisPanel", &AdjustParticleRenderQueue::basisPanel)
                .Field("targetParticle", &AdjustParticleRenderQueue::targetParticle)
                .Field("adjustType", &AdjustParticleRenderQueue::adjustType)
                .Field("offset", &AdjustParticleRenderQueue::offset);
        });
}

}  // namespace client
