#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "combat/hit/BaseBullet.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace client {

// Parked bullets per template, and the scene object "bulletRoot" under which
// every bullet object lives (made on first need).
class BulletPool {
public:
    using Factory = BaseBullet* (*)(engine::SceneObject* object);

    // A parked bullet of the template, activated, when one still exists and
    // `fits` it; else a new one. None, logged, when the template is missing.
    BaseBullet* GetBullet(std::int32_t templateId, Factory make, bool (*fits)(BaseBullet*));
    // A new object of the template under the root with the bullet component
    // `make` finds or adds.
    BaseBullet* CreateBullet(std::int32_t templateId, Factory make);
    // Deactivates and parks it (nothing when its object is gone).
    void CacheBullet(BaseBullet* bullet);
    // Destroys the root with every bullet object, flying or parked.
    void Clear();

    engine::SceneObject* Root();
    size_t ParkedCount(std::int32_t templateId) const;

private:
    // First in, first out, without allocating once grown.
    struct Queue {
        std::vector<engine::Ref<BaseBullet>> items;
        size_t head = 0;
        void Push(BaseBullet* b);
        BaseBullet* Pop(bool& gone);
        size_t size() const { return items.size() - head; }
    };
    std::map<std::int32_t, Queue> queues_;
    engine::Ref<engine::SceneObject> root_;
};

// The bullets in flight per chair, and their pool. The attack coordinator
// makes bullets here and gives finished ones back. Main thread only.
class BulletMgr {
public:
    static BulletMgr& instance();

    // Readies the follow-target marker that follow bullets drive.
    void Init();

    // A bullet of kind T for the resource row's bullet template, started
    // with the shot and listed under its chair; none (logged, nothing
    // listed) without a template.
    template <class T>
    T* MakeBullet(const BulletShot& shot) {
        return static_cast<T*>(Make(shot, &Add<T>, &Fits<T>));
    }
    // The kind the weapon's `attack_type` asks for: 0 a normal bullet, 1 a
    // laser; none for other values or a shot without rows.
    BaseBullet* MakeBulletOfWeapon(const BulletShot& shot);
    // Parks the bullet, then drops it from its chair's flying list.
    void CacheBullet(BaseBullet* bullet);
    // Takes every flying bullet off the hit detector, destroys all bullet
    // objects and forgets the flying lists (leaving the room).
    void ClearAll();
    // That chair's bullets in flight; 0 for a chair without bullets.
    std::int32_t GetFlyingBulletCnt(std::int32_t chair) const;

    BulletPool& pool() { return pool_; }

private:
    BulletMgr() = default;
    template <class T>
    static BaseBullet* Add(engine::SceneObject* object) {
        T* b = object->GetComponent<T>();
        return b ? b : object->AddComponent<T>();
    }
    template <class T>
    static bool Fits(BaseBullet* b) {
        return dynamic_cast<T*>(b) != nullptr;
    }
    BaseBullet* Make(const BulletShot& shot, BulletPool::Factory make, bool (*fits)(BaseBullet*));

    BulletPool pool_;
    std::map<std::int32_t, std::vector<engine::Ref<BaseBullet>>> flying_;
};

}  // namespace client
