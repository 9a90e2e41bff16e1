#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Camera;
}

namespace client {

// What a registration is told when something touches it: the transforms
// caught (fish collider nodes, rush fish or bullets, by use).
using HitedCallBack = std::function<void(const std::vector<engine::Transform*>&)>;
using TransformList = std::vector<engine::Transform*>;

struct FishCircle {
    engine::Ref<engine::Transform> trans;
    float radius = 0;  // world radius x 1000
    bool active = false;
    float screenX = 0, screenY = 0, screenR = 0;
    std::uint32_t projectedPass = 0;  // the detection pass that last projected it
};

struct BulletCircle {
    engine::Ref<engine::Transform> trans;
    float radius = 0, netRadius = 0;  // reference pixels at depth 1
    HitedCallBack callBack;
    bool active = false;
    float screenX = 0, screenY = 0, screenR = 0, screenNetR = 0;
};

struct PortalCircle {
    engine::Ref<engine::Transform> trans;
    float radius = 0;
    std::shared_ptr<const HitedCallBack> callBack;  // shared: it may remove its portal
    bool active = false;
    float screenX = 0, screenY = 0, screenR = 0;
    TransformList taken;  // the bullets it took this frame
};

struct PendingHit {
    BulletCircle* bullet = nullptr;
    HitedCallBack callBack;
    TransformList fish;
};

struct OneNetTrace {
    engine::Ref<engine::Transform> trans;
    float radius = 0, age = 0;
    float screenX = 0, screenY = 0, screenR = 0;
};

struct LaserTrace {
    engine::Ref<engine::Transform> trans;
    engine::Vector3 position;
    float angle = 0, width = 0, age = 0;
    float screenX = 0, screenY = 0, screenR = 0;
};

// A debug drawing of one registration or query: 1 fish or rush fish,
// 2 bullet, 3 one-net trace or gun fort, 4 laser trace.
struct DebugMarker {
    engine::Ref<engine::Transform> trans;
    int kind = 0;
    float screenX = 0, screenY = 0, screenR = 0, screenNetR = 0;
    float radius = 0, netRadius = 0, angle = 0;
};

// Screen-space hit detection. Every registration is a circle whose centre is
// its transform seen by the main camera and whose radius is scaled by depth
// and by the screen size; there are no physics colliders in the hit path.
// Every second fixed step the detection pass queues at most one hit per
// bullet; each frame one queued hit is delivered, rush fish are tested
// against the gun fort and bullets against portals. Records are pooled, so
// that registering, removing and the per-frame work allocate nothing once
// the pools are warm. One component, on the scene object "ColliderManager";
// main thread only.
class ColliderManager : public engine::Behaviour {
public:
    // Lengths given for a screen whose longer side is 1280 pixels times this
    // are real pixels: the longer screen side over 1280, set when the
    // manager object is created.
    static float s_distanceMetricOnScreenFactor;
    // Fish beyond this world x are parked off the table: not hit, not caught.
    static constexpr float kParkedX = 30.0f;
    // The detection pass divides by at least this depth.
    static constexpr float kMinDepth = 3.0f;

    // Finds or makes the object "ColliderManager" and its component, once.
    static void Init();
    // The manager; Init runs first when there is none.
    static ColliderManager* instance();
    // The manager when one exists, else null (never makes one).
    static ColliderManager* existing();
    // The factor for a screen of that size.
    static float ScreenFactor(int width, int height);

    void AddFish(engine::Transform* node, float radius);
    void RemoveFish(engine::Transform* node);
    void AddBullet(engine::Transform* bullet, float radius, float netRadius, HitedCallBack callBack);
    // Also drops its hits still queued, so that they never reach whoever
    // reuses the record.
    void RemoveBullet(engine::Transform* bullet);
    void AddGunFort(engine::Transform* fort, float radius, HitedCallBack callBack);
    void RemoveGunFort();
    void AddRushFish(engine::Transform* fish, float radius);
    void RemoveRushFish(engine::Transform* fish);
    void AddPortal(engine::Transform* portal, float radius, HitedCallBack callBack);
    void RemovePortal(engine::Transform* portal);

    // The catch queries give the caught fish collider nodes in registration
    // order, or null when none is caught (never an empty list). The list is
    // the manager's own and holds until the next query.
    // The fish under a round net (radius in reference pixels).
    const TransformList* CatchFishUseOneNet(engine::Transform* centre, float radius);
    // The fish touched by a straight beam from the origin at the angle
    // (degrees, on screen) with that half width; it has no far end.
    const TransformList* CatchFishUseLaserNet(engine::Transform* origin, float angle, float halfWidth);
    // The fish touched by a beam bent along the world points (the second list is not read).
    const TransformList* CatchFishUseTwistLaserNet(const std::vector<engine::Vector3>& points, float width,
                                                   const std::vector<engine::Vector3>& unused = {});

    void MerelyUpdate();
    void Clear();
    void Reset() { Clear(); }

    engine::Camera* TheGunCamera() const;
    bool DebugDoWork = true;
    bool DebugDoShow = false;
    bool DebugChangeTouch = false;
    int iCountUpdate = 0;
    int iCountFixedUpdate = 0;
    int iCountLateUpdate = 0;
    int NumberOfBullet() const { return static_cast<int>(bullets_.size()); }
    int NumberOfTarget() const { return static_cast<int>(fish_.size()); }

    // For tests and tools.
    const std::vector<FishCircle*>& fishCircles() const { return fish_; }
    const std::vector<BulletCircle*>& bulletCircles() const { return bullets_; }
    size_t pendingHits() const { return pendingHits_.size(); }
    const std::unordered_map<const engine::Transform*, DebugMarker>& markers() const { return markers_; }
    size_t oneNetTraces() const { return oneNetTraces_.size(); }
    size_t laserTraces() const { return laserTraces_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void AddFishTo(std::vector<FishCircle*>& list, const char* operation, engine::Transform* node,
                   float radius);
    void DetectionPass();
    void DeliverOne();
    void RushFishAgainstFort();
    void BulletsAgainstPortals();
    void DropPending(const BulletCircle* bullet, bool firstOnly);
    bool IsPending(const BulletCircle* bullet) const;
    static bool CallSafely(const HitedCallBack& callBack, const TransformList& list, const char* what);
    // The fish circle's screen circle for a query; false when it has no
    // image or is parked.
    bool ProjectForQuery(const engine::Camera& cam, FishCircle& fish) const;
    void Mark(engine::Transform* t, int kind, float sx, float sy, float sr, float snr, float radius,
              float net, float angle);

    std::vector<FishCircle*> fish_;
    std::vector<FishCircle*> fishPool_;
    std::vector<BulletCircle*> bullets_;
    std::vector<BulletCircle*> bulletPool_;
    std::vector<FishCircle*> rushFish_;
    std::vector<PortalCircle*> portals_;
    std::vector<std::unique_ptr<FishCircle>> fishStore_;
    std::vector<std::unique_ptr<BulletCircle>> bulletStore_;
    std::vector<std::unique_ptr<PortalCircle>> portalStore_;
    std::vector<PortalCircle*> portalPool_;

    std::vector<PendingHit*> pendingHits_;
    std::vector<BulletCircle*> pendingBullets_;
    std::vector<std::unique_ptr<PendingHit>> pendingStore_;
    std::vector<PendingHit*> pendingPool_;

    engine::Ref<engine::Transform> fortTrans_;
    float fortRadius_ = 0;
    std::shared_ptr<const HitedCallBack> fortCallBack_;

    std::vector<FishCircle*> candidates_;
    TransformList scratch_;
    TransformList result_;
    std::vector<BulletCircle*> eligible_;
    std::uint32_t pass_ = 0;

    std::vector<OneNetTrace> oneNetTraces_;
    std::vector<LaserTrace> laserTraces_;
    std::unordered_map<const engine::Transform*, DebugMarker> markers_;
};

}  // namespace client
