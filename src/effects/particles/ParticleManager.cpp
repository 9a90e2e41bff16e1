/*
 * Starts particle effects and recycles the timed ones. The PlayParticle overloads only fill in
 * defaults; Play does the work: it gets an object from the cache or the resource manager, places
 * it, sets up the end of its life and gives it a parent if it has none. For cached rows the
 * object's ParticleTimer closes the circle, as its finish callback puts it back in the cache for a
 * later timed play of the same id. The cache holds Refs, so its entries can outlive their objects.
 */
#include "effects/particles/ParticleManager.h"

#include <vector>

#include "engine/core/Transform.h"
#include "startup/res/ResourceManager.h"

namespace client {

// ---- ParticleCache

ParticleTimer* ParticleCache::Take(std::int32_t id) {
    auto it = lists_.find(id);
    if (it == lists_.end()) return nullptr;
    auto& list = it->second;
    while (!list.empty()) {
        // Dead entries are dropped on the way: from a list of gone, A, B this returns A and leaves
        // B.
        ParticleTimer* t = list.front().Get();
        list.pop_front();
        if (t && t->sceneObject()) return t;
    }
    return nullptr;
}

void ParticleCache::Return(ParticleTimer* timer) {
    // Files the timer under its own id, which therefore has to be set before the first return; the
    // list is made if the id is new.
    if (timer) lists_[timer->id()].emplace_back(timer);
}

size_t ParticleCache::Count(std::int32_t id) const {
    auto it = lists_.find(id);
    if (it == lists_.end()) return 0;
    size_t n = 0;
    // Dead entries are left out of the count but stay in the list, so the result can be smaller
    // than the list's length.
    for (const auto& r : it->second) n += r ? 1 : 0;
    return n;
}

void ParticleCache::DestroyAll() {
    for (auto& [id, list] : lists_) {
        for (auto& r : list)
            if (ParticleTimer* t = r.Get(); t && t->sceneObject()) engine::Destroy(t->sceneObject());
        list.clear();
    }
}

// ---- ParticleManager

ParticleManager& ParticleManager::instance() {
    static ParticleManager s;
    return s;
}

engine::SceneObject* ParticleManager::Root() {
    if (engine::SceneObject* r = root_.Get()) return r;
    // Reached on the first call and again whenever the earlier root has been destroyed.
    engine::SceneObject* r = engine::SceneObject::Create("ParticleRoot");
    r->transform().SetPosition(engine::Vector3::zero);
    root_ = r;
    return r;
}

void ParticleManager::DestroyAllParticle() {
    if (engine::SceneObject* r = root_.Get()) engine::Destroy(r);
    // Forgotten at once, so that the next Root call makes a new object and does not hand out the
    // one being destroyed.
    root_ = nullptr;
    // Cached objects that sit elsewhere (under the parents they were played on).
    cache_.DestroyAll();
    // DestroyAll leaves the ids behind with empty lists; this removes them too.
    cache_.Clear();
}

engine::SceneObject* ParticleManager::PlayParticle(std::int32_t id, float life) {
    // With the placement Nothing, Place returns at once and the vectors passed here are never
    // read.
    return Play(id, ParticleSpace::World, ParticlePlacement::Nothing, nullptr, engine::Vector3::zero,
                engine::Vector3::one, engine::Vector3::zero, life);
}

engine::SceneObject* ParticleManager::PlayParticle(std::int32_t id, const engine::Vector3& position,
                                                   float life) {
    return Play(id, ParticleSpace::World, ParticlePlacement::PositionOnly, nullptr, position,
                engine::Vector3::one, engine::Vector3::zero, life);
}

engine::SceneObject* ParticleManager::PlayParticle(std::int32_t id, const engine::Vector3& position,
                                                   const engine::Vector3& scale,
                                                   const engine::Vector3& rotation, float life) {
    return Play(id, ParticleSpace::World, ParticlePlacement::PosScaleRot, nullptr, position, scale, rotation,
                life);
}

engine::SceneObject* ParticleManager::PlayParticle(std::int32_t id, engine::SceneObject* parent, float life) {
    return Play(id, ParticleSpace::Local, ParticlePlacement::PosScaleRot, parent, engine::Vector3::zero,
                engine::Vector3::one, engine::Vector3::zero, life);
}

engine::SceneObject* ParticleManager::PlayParticle(std::int32_t id, engine::SceneObject* parent,
                                                   const engine::Vector3& position,
                                                   const engine::Vector3& scale,
                                                   const engine::Vector3& rotation, float life) {
    return Play(id, ParticleSpace::Local, ParticlePlacement::PosScaleRot, parent, position, scale, rotation,
                life);
}

engine::SceneObject* ParticleManager::PlayParticle_ParentOnly(std::int32_t id, engine::SceneObject* parent) {
    // The negative life keeps this play away from the cache and sets no timer; the vectors are
    // unused here as well.
    return Play(id, ParticleSpace::Local, ParticlePlacement::ParentOnly, parent, engine::Vector3::zero,
                engine::Vector3::one, engine::Vector3::zero, -1.0f);
}

void ParticleManager::Place(engine::SceneObject* go, ParticleSpace space, ParticlePlacement placement,
                            engine::SceneObject* parent, const engine::Vector3& position,
                            const engine::Vector3& scale, const engine::Vector3& rotation, bool reused) {
    engine::Transform& t = go->transform();
    switch (placement) {
        case ParticlePlacement::Nothing:
            return;
        case ParticlePlacement::ParentOnly: {
            // Read before the parent changes and written back after it, so the same numbers now
            // count from the new parent: a local position of (1, 0, 0) under an unrotated,
            // unscaled parent at (10, 0, 0) ends at (11, 0, 0) in the world.
            const engine::Vector3 pos = t.localPosition(), euler = t.localEulerAngles(), s = t.localScale();
            go->SetParent(parent);
            t.SetLocalPosition(pos);
            t.SetLocalEulerAngles(euler);
            t.SetLocalScale(s);
            return;
        }
        case ParticlePlacement::PositionOnly:
        case ParticlePlacement::PosScaleRot:
            break;
    }
    if (space == ParticleSpace::Local) {
        go->SetParent(parent);
        t.SetLocalPosition(position);
    } else {
        // A reused object leaves the parent of its last play: world effects
        // belong under the root.
        if (reused) go->SetParent(nullptr, true);
        t.SetPosition(position);
    }
    // Rotation and scale are written as local values in both spaces; PositionOnly leaves them as
    // they are.
    if (placement == ParticlePlacement::PosScaleRot) {
        t.SetLocalEulerAngles(rotation);
        t.SetLocalScale(scale);
    }
}

engine::SceneObject* ParticleManager::Play(std::int32_t id, ParticleSpace space, ParticlePlacement placement,
                                           engine::SceneObject* parent, const engine::Vector3& position,
                                           const engine::Vector3& scale, const engine::Vector3& rotation,
                                           float life) {
    // Only timed plays reuse idle objects: they are the ones that arm and
    // activate them again.
    ParticleTimer* timer = life > 0 ? cache_.Take(id) : nullptr;
    engine::SceneObject* go =
        timer ? timer->sceneObject() : ResourceManager::instance().InstantiateSceneObject(id);
    if (!go) return nullptr;
    // Has to come before a new timer is added below, because a timer that is already there is what
    // marks the object as reused.
    Place(go, space, placement, parent, position, scale, rotation, timer != nullptr);
    if (life > 0) {
        const ResourceConfigItem* row = ResourceManager::instance().GetResourceItem(id);
        if (row && row->isCache) {
            // An object from the cache still carries its timer and id, so only a new one needs
            // them.
            if (!timer) {
                timer = go->AddComponent<ParticleTimer>();
                timer->SetId(id);
            }
            // Set again on each timed play, along with the limit, before the object is activated.
            timer->onFinishedCallBack = [this](std::int32_t, ParticleTimer* t) { cache_.Return(t); };
            timer->LimitTime = life;
            go->SetActive(true);
        } else {
            // Rows not marked for caching, and ids without a row, get no timer: the engine
            // destroys the object after its life.
            engine::Destroy(go, life);
        }
    }
    // Comes last so that a parent given by the caller wins. World plays end up here, and so do
    // local plays whose parent is null.
    if (!go->parent()) go->SetParent(Root(), true);
    return go;
}

}  // namespace client
