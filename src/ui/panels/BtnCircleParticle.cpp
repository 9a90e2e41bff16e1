/*
 * Sends two copies of one particle effect round the cut-corner outline of a button. Create or Init
 * stores the size and both particles; Start then passes each particle to RunAlongEdge, which
 * parents it to the button and starts an endless tween. The counter seq tells the two calls apart,
 * and the fields have to be set before Start runs.
 */
#include "ui/panels/BtnCircleParticle.h"

#include <vector>

#include "effects/particles/ParticleManager.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/config/SceneObjectExt.h"
#include "foundation/util/EngineUtils.h"

namespace client {

BtnCircleParticle* BtnCircleParticle::Create(engine::SceneObject*, const engine::Vector3&,
                                             const engine::Vector3& size, std::int32_t particleId,
                                             engine::SceneObject* host) {
    if (!host) return nullptr;
    auto* c = host->AddComponent<BtnCircleParticle>();
    if (engine::SceneObject* p = ParticleManager::instance().PlayParticle(particleId)) {
        c->m_size = engine::Vector2(size.x, size.y);
        c->m_particleGo1 = p;
        // When no particle came back, both references stay empty and Start moves nothing.
        c->m_particleGo2 = engine::Instantiate(p);
    }
    return c;
}

void BtnCircleParticle::RegisterType() {
    engine::ComponentRegistry::Register<BtnCircleParticle>(
        "BtnCircleParticle", [](engine::FieldList<BtnCircleParticle>& f) {
            f.Field("m_size", &BtnCircleParticle::m_size)
                .Field("m_particleId", &BtnCircleParticle::m_particleId);
        });
}

void BtnCircleParticle::Init(const engine::Vector2& size, engine::SceneObject* first,
                             engine::SceneObject* second) {
    m_size = size;
    m_particleGo1 = first;
    m_particleGo2 = second;
}

void BtnCircleParticle::Start() {
    seq = 0;
    if (engine::SceneObject* p = m_particleGo1.Get()) RunAlongEdge(p);
    if (engine::SceneObject* p = m_particleGo2.Get()) RunAlongEdge(p);
}

void BtnCircleParticle::RunAlongEdge(engine::SceneObject* particle) {
    seq += 1;
    // The particle is not yet a child of the button here, so it is destroyed explicitly when the
    // button is gone or going.
    if (!sceneObject() || sceneObject()->isDestroyPending()) {
        engine::Destroy(particle);
        return;
    }
    particle->SetParent(sceneObject(), false);
    const float w = m_size.x / 2, h = m_size.y / 2, c = kCorner;
    // Clockwise from the left end of the top edge: size 100 x 50 gives w 50, h 25 and c 8, so
    // (-42, 25), (42, 25), (50, 17), (50, -17), (42, -25) and so on. Entry 4 lies opposite entry
    // 0.
    const std::vector<engine::Vector3> corners = {{c - w, h, 0},  {w - c, h, 0},  {w, h - c, 0},
                                                  {w, c - h, 0},  {w - c, -h, 0}, {c - w, -h, 0},
                                                  {-w, c - h, 0}, {-w, h - c, 0}};
    // The second particle starts half way round, at E.
    const size_t first = seq == 1 ? 0 : 4;
    std::vector<engine::Vector3> lap;
    // The <= adds the starting corner again as a ninth point, closing the loop so that each
    // restart continues without a jump.
    for (size_t i = 0; i <= corners.size(); ++i) lap.push_back(corners[(first + i) % corners.size()]);
    particle->transform().SetLocalPosition(lap.front());
    engine::Tweens::LocalPath(particle->transform(), lap, kLapSeconds, engine::PathType::Linear)
        ->SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
    EngineUtils::ChangeRenderQueue(particle, kRenderQueue);
}

}  // namespace client
