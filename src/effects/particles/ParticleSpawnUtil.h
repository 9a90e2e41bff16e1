#pragma once

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

// Resources instantiated by id and particle effects started through the
// particle manager, each effect then played with the systems below it.
// Every operation gives none when nothing results (the resource manager
// logs unknown ids). Positions, scales and Euler angles (degrees) are local
// to the parent when one is given.
class ParticleSpawnUtil {
public:
    static engine::SceneObject* Instantiate(std::int32_t resId);
    // Under the parent, at its origin with scale one.
    static engine::SceneObject* InstantiateUnder(engine::SceneObject* parent, std::int32_t resId);
    static engine::SceneObject* PlayParticle(std::int32_t particleId, engine::SceneObject* parent);
    // Started at the position, then moved under the parent with that local position.
    static engine::SceneObject* PlayParticleLocal(std::int32_t particleId, engine::SceneObject* parent,
                                                  const engine::Vector3& position);
    // A life of -1 sets none.
    static engine::SceneObject* PlayParticleWith(std::int32_t particleId, engine::SceneObject* parent,
                                                 const engine::Vector3& position,
                                                 const engine::Vector3& scale,
                                                 const engine::Vector3& eulerAngles, float life);
    // The same with the object and all below it on the layer.
    static engine::SceneObject* PlayParticleOnLayer(std::int32_t particleId, engine::SceneObject* parent,
                                                    int layer, const engine::Vector3& position,
                                                    const engine::Vector3& scale,
                                                    const engine::Vector3& eulerAngles, float life);

private:
    static engine::SceneObject* Played(engine::SceneObject* go);
};

}  // namespace client
