/*
 * Bullets are made, reused and tracked per chair here. A shot asks for a bullet by its resource
 * row's template. The pool hands out a parked one of the right kind or builds a new one under its
 * root object. The manager then starts it with the shot and lists it as flying. A finished bullet
 * goes back through CacheBullet, which parks it and takes it off the list. ClearAll ends the cycle
 * by destroying both parked and flying objects.
 */
#include "combat/hit/BulletMgr.h"

#include <algorithm>
#include <string>

#include "combat/hit/ColliderManager.h"
#include "combat/hit/FollowBulletTargetUi.h"
#include "combat/hit/LaserBullet.h"
#include "combat/hit/NormalBullet.h"
#include "engine/core/Scene.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/ResourceManager.h"

namespace client {

// ---- pool

void BulletPool::Queue::Push(BaseBullet* b) {
    // Dropping the taken front now and then keeps the storage from growing
    // while bullets go round.
    if (head > 0 && head * 2 >= items.size()) {
        // With 6 slots and head at 3, the 3 taken ones are erased. Since at least half the slots
        // are taken by then, an erase never moves more entries than it drops.
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
        head = 0;
    }
    items.emplace_back(b);
}

// Null has two causes: an empty queue leaves `gone` false, while a parked bullet whose object was
// destroyed, or is about to be, sets it. The slot is used up either way.
BaseBullet* BulletPool::Queue::Pop(bool& gone) {
    gone = false;
    if (head >= items.size()) return nullptr;
    engine::Ref<BaseBullet>& ref = items[head];
    BaseBullet* b = ref.Get();
    gone = b == nullptr || !b->sceneObject() || b->sceneObject()->isDestroyPending();
    ref.Reset();
    if (++head == items.size()) {
        items.clear();
        head = 0;
    }
    return gone ? nullptr : b;
}

engine::SceneObject* BulletPool::Root() {
    if (!root_) root_ = engine::SceneObject::Create("bulletRoot");
    return root_.Get();
}

size_t BulletPool::ParkedCount(std::int32_t templateId) const {
    auto it = queues_.find(templateId);
    return it == queues_.end() ? 0 : it->second.size();
}

BaseBullet* BulletPool::GetBullet(std::int32_t templateId, Factory make, bool (*fits)(BaseBullet*)) {
    auto it = queues_.find(templateId);
    if (it != queues_.end()) {
        Queue& q = it->second;
        while (q.size() > 0) {
            bool gone = false;
            BaseBullet* b = q.Pop(gone);
            // The size was checked just above, so null here means a dead entry; the search goes on
            // to the next one.
            if (!b) continue;
            if (!fits(b)) {
                // The template was first made for the other kind: that object cannot serve this shot.
                engine::Destroy(b->sceneObject());
                continue;
            }
            b->sceneObject()->SetActive(true);
            return b;
        }
    }
    return CreateBullet(templateId, make);
}

BaseBullet* BulletPool::CreateBullet(std::int32_t templateId, Factory make) {
    engine::SceneObject* go = ResourceManager::instance().InstantiateSceneObject(templateId);
    if (!go) {
        GameLogger::LogError("BulletPool CreateBullet: no bullet template " + std::to_string(templateId));
        return nullptr;
    }
    go->SetParent(Root(), false);
    BaseBullet* b = make(go);
    if (!b) {
        engine::Destroy(go);
        return nullptr;
    }
    // CacheBullet picks the queue by this id, so it must be set before the bullet leaves the pool.
    b->templateId = templateId;
    return b;
}

void BulletPool::CacheBullet(BaseBullet* bullet) {
    if (!bullet || !bullet->IsAlive() || !bullet->sceneObject()) return;
    bullet->sceneObject()->SetActive(false);
    queues_[bullet->templateId].Push(bullet);
}

void BulletPool::Clear() {
    // The root may already be gone with its scene. The queues are emptied regardless, and Root()
    // makes a new object at the next need.
    if (engine::SceneObject* root = root_.Get()) engine::Destroy(root);
    root_.Reset();
    queues_.clear();
}

// ---- manager

BulletMgr& BulletMgr::instance() {
    static BulletMgr s;
    return s;
}

void BulletMgr::Init() {
    FollowBulletTargetUi::instance()->Init();
}

BaseBullet* BulletMgr::Make(const BulletShot& shot, BulletPool::Factory make, bool (*fits)(BaseBullet*)) {
    if (!shot.weapon || !shot.res) {
        GameLogger::LogError("BulletMgr MakeBullet: a shot of chair " + std::to_string(shot.chairId) +
                             " without its weapon row or resource row");
        return nullptr;
    }
    BaseBullet* b = pool_.GetBullet(shot.res->bullet_prefab, make, fits);
    if (!b) return nullptr;
    b->Init(shot);
    flying_[shot.chairId].emplace_back(b);
    return b;
}

BaseBullet* BulletMgr::MakeBulletOfWeapon(const BulletShot& shot) {
    // A shot without a weapon row becomes type -1, which matches no kind and ends in the logged
    // refusal below.
    const std::int32_t type = shot.weapon ? shot.weapon->attack_type : -1;
    if (type == 0) return MakeBullet<NormalBullet>(shot);
    if (type == 1) return MakeBullet<LaserBullet>(shot);
    GameLogger::LogError("BulletMgr MakeBullet: no bullet of attack type " + std::to_string(type));
    return nullptr;
}

void BulletMgr::CacheBullet(BaseBullet* bullet) {
    if (!bullet) return;
    // The pool refuses a bullet whose object is gone, but the flying entry is still dropped below,
    // so the chair's count does not depend on the parking.
    pool_.CacheBullet(bullet);
    auto it = flying_.find(bullet->chairId);
    if (it == flying_.end()) return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(),
                            [bullet](const engine::Ref<BaseBullet>& r) { return r.Get() == bullet; });
    if (pos != list.end()) list.erase(pos);
}

void BulletMgr::ClearAll() {
    // Their circles would otherwise stay with the hit detector, more at each
    // visit of a room.
    if (ColliderManager* hits = ColliderManager::existing())
        for (auto& [chair, list] : flying_)
            for (auto& ref : list)
                if (auto* b = dynamic_cast<NormalBullet*>(ref.Get()); b && b->registered())
                    hits->RemoveBullet(b->GetTransform());
    pool_.Clear();
    flying_.clear();
}

std::int32_t BulletMgr::GetFlyingBulletCnt(std::int32_t chair) const {
    auto it = flying_.find(chair);
    if (it == flying_.end()) return 0;
    // Entries whose bullet was destroyed elsewhere stay in the list, so the live references are
    // counted rather than the list's size.
    return static_cast<std::int32_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const engine::Ref<BaseBullet>& r) { return static_cast<bool>(r); }));
}

}  // namespace client
