/*
 * Offers shortcuts that create an effect, place it and start it in one call. The two Instantiate
 * functions go straight to the resource manager and start nothing. The play functions go through
 * ParticleManager, which may reuse a cached object when a life is given, and then through Played,
 * which starts the particle systems. Failure is passed on as null throughout.
 */
#include "effects/particles/ParticleSpawnUtil.h"

#include "effects/particles/ParticleManager.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/util/EngineUtils.h"
#include "startup/res/ResourceManager.h"

namespace client {

using engine::SceneObject;
using engine::Vector3;

SceneObject* ParticleSpawnUtil::Played(SceneObject* go) {
    if (!go) return nullptr;
    // Covers systems on child objects too, so an effect built from several parts starts as one.
    for (auto* ps : go->GetComponentsInChildren<engine::ParticleSystem>()) ps->Play(false);
    return go;
}

SceneObject* ParticleSpawnUtil::Instantiate(std::int32_t resId) {
    return ResourceManager::instance().InstantiateSceneObject(resId);
}

SceneObject* ParticleSpawnUtil::InstantiateUnder(SceneObject* parent, std::int32_t resId) {
    SceneObject* go = Instantiate(resId);
    if (!go) return nullptr;
    go->transform().SetParent(parent ? &parent->transform() : nullptr, false);
    // Reset after the parent is set, since local values count from the parent: the object lands
    // exactly on its origin.
    go->transform().SetLocalPosition(Vector3(0, 0, 0));
    go->transform().SetLocalScale(Vector3(1, 1, 1));
    return go;
}

SceneObject* ParticleSpawnUtil::PlayParticle(std::int32_t particleId, SceneObject* parent) {
    return Played(ParticleManager::instance().PlayParticle(particleId, parent));
}

SceneObject* ParticleSpawnUtil::PlayParticleLocal(std::int32_t particleId, SceneObject* parent,
                                                  const Vector3& position) {
    // The position is first taken as a world position, which stands if there is no parent. With a
    // parent it is applied again as a local one: (1, 0, 0) under an unrotated, unscaled parent at
    // (10, 0, 0) ends at (11, 0, 0).
    SceneObject* go = ParticleManager::instance().PlayParticle(particleId, position);
    if (go && parent) {
        go->transform().SetParent(&parent->transform(), false);
        go->transform().SetLocalPosition(position);
    }
    return Played(go);
}

SceneObject* ParticleSpawnUtil::PlayParticleWith(std::int32_t particleId, SceneObject* parent,
                                                 const Vector3& position, const Vector3& scale,
                                                 const Vector3& eulerAngles, float life) {
    ParticleManager& m = ParticleManager::instance();
    // Without a parent the same values go to the world overload, so the position then counts from
    // the world origin.
    return Played(parent ? m.PlayParticle(particleId, parent, position, scale, eulerAngles, life)
                         : m.PlayParticle(particleId, position, scale, eulerAngles, life));
}

SceneObject* ParticleSpawnUtil::PlayParticleOnLayer(std::int32_t particleId, SceneObject* parent, int layer,
                                                    const Vector3& position, const Vector3& scale,
                                                    const Vector3& eulerAngles, float life) {
    ParticleManager& m = ParticleManager::instance();
    SceneObject* go = parent ? m.PlayParticle(particleId, parent, position, scale, eulerAngles, life)
                             : m.PlayParticle(particleId, position, scale, eulerAngles, life);
    // Checked here because the layer change needs the object's transform; Played would accept
    // null.
    if (!go) return nullptr;
    // Applied on every play, as a reused object may still have the layer of an earlier one.
    EngineUtils::changeAllDescendant(&go->transform(), layer);
    return Played(go);
}

}  // namespace client
