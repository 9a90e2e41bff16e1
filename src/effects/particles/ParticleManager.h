#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "effects/particles/ParticleTimer.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace client {

enum class ParticleSpace { World = 0, Local = 1 };
enum class ParticlePlacement { Nothing = 0, PositionOnly = 1, PosScaleRot = 2, ParentOnly = 3 };

// Idle timed effects by resource id: taking removes the first, returning
// appends. Entries whose object is gone are skipped.
class ParticleCache {
public:
    ParticleTimer* Take(std::int32_t id);
    void Return(ParticleTimer* timer);
    // Idle objects of the id that still exist.
    size_t Count(std::int32_t id) const;
    // Destroys every cached object; the ids stay, with empty lists.
    void DestroyAll();
    void Clear() { lists_.clear(); }

private:
    std::map<std::int32_t, std::deque<engine::Ref<ParticleTimer>>> lists_;
};

// Particle effects by resource id: the effect's object template is
// instantiated through the resource manager (or an idle object of a timed
// play reused), placed in the world or under a parent, and its life limited:
// rows marked isCache return their objects to the cache when the life ends,
// others are destroyed then. A life of 0 or less sets no limit. Objects
// left without a parent go under "ParticleRoot" (made on first need, at the
// world origin). Unknown ids give none (the resource manager logs them).
// Positions, scales and Euler angles (degrees) are vectors; main thread.
class ParticleManager {
public:
    static ParticleManager& instance();

    // In the world, where the template puts it (Nothing), at a position, or
    // with position, scale and rotation.
    engine::SceneObject* PlayParticle(std::int32_t id, float life = -1.0f);
    engine::SceneObject* PlayParticle(std::int32_t id, const engine::Vector3& position, float life = -1.0f);
    engine::SceneObject* PlayParticle(std::int32_t id, const engine::Vector3& position,
                                      const engine::Vector3& scale, const engine::Vector3& rotation,
                                      float life = -1.0f);
    // Under a parent: at its origin, scale 1, no rotation, or as given.
    engine::SceneObject* PlayParticle(std::int32_t id, engine::SceneObject* parent, float life = -1.0f);
    engine::SceneObject* PlayParticle(std::int32_t id, engine::SceneObject* parent,
                                      const engine::Vector3& position, const engine::Vector3& scale,
                                      const engine::Vector3& rotation, float life = -1.0f);
    // Under a parent, keeping the template's own local placement.
    engine::SceneObject* PlayParticle_ParentOnly(std::int32_t id, engine::SceneObject* parent);

    engine::SceneObject* Play(std::int32_t id, ParticleSpace space, ParticlePlacement placement,
                              engine::SceneObject* parent, const engine::Vector3& position,
                              const engine::Vector3& scale, const engine::Vector3& rotation, float life);

    // Destroys every cached object; the ids stay with empty lists.
    void ClearCache() { cache_.DestroyAll(); }
    // Destroys "ParticleRoot" with everything under it and every cached
    // object elsewhere, and forgets them; the next play makes a new root.
    void DestroyAllParticle();

    // The root, made on first need.
    engine::SceneObject* Root();
    // The root when it exists, else none.
    engine::SceneObject* root() const { return root_.Get(); }
    const ParticleCache& cache() const { return cache_; }

private:
    ParticleManager() = default;
    static void Place(engine::SceneObject* go, ParticleSpace space, ParticlePlacement placement,
                      engine::SceneObject* parent, const engine::Vector3& position,
                      const engine::Vector3& scale, const engine::Vector3& rotation, bool reused);

    ParticleCache cache_;
    engine::Ref<engine::SceneObject> root_;
};

}  // namespace client
