/*
 * Hits are decided on the screen: registered fish, bullets, portals and the gun fort are projected
 * through the main camera and compared as circles in pixels. Every second fixed tick,
 * DetectionPass queues bullet hits; Update then delivers one of them per frame and tests rush fish
 * against the fort and bullets against portals. The CatchFish queries run at once on the same fish
 * list and share one result list, so a returned pointer holds its content only until the next
 * query. Records are recycled through pools, and the pending lists refer to them by pointer, so a
 * bullet's pending entries must go before its record does.
 */
#include "combat/hit/ColliderManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "combat/hit/ScreenCircle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

// Pixels per unit of length on the screen, 1 until Awake measures the device. Every projected
// radius is multiplied by it.
float ColliderManager::s_distanceMetricOnScreenFactor = 1.0f;

namespace {
engine::Ref<ColliderManager> s_instance;

constexpr float kDegToRad = 0.017453292f;
// Trace lives are in seconds, as MerelyUpdate adds up the frame's delta time.
constexpr float kOneNetTraceLife = 5.0f;
constexpr float kLaserTraceLife = 0.5f;

float Sq(float v) {
    return v * v;
}

bool CirclesTouch(float dx, float dy, float s) {
    // The two axis tests reject most pairs cheaply, and also any negative reach `s`, which
    // squaring would hide. Exact contact counts: dx 3, dy 4 and s 5 give 25 <= 25.
    return std::fabs(dx) <= s && std::fabs(dy) <= s && dx * dx + dy * dy <= s * s;
}

// The box test of the fort and the one net: the fish's stored radius is the margin.
bool InBox(float fx, float fy, float margin, float left, float right, float bottom, float top) {
    return fy - margin <= top && fx + margin >= left && fx - margin <= right && fy + margin >= bottom;
}

bool OnScreen(const FishCircle& f, float w, float h) {
    return f.screenY - f.screenR <= h && f.screenX + f.screenR >= 0 && f.screenX - f.screenR <= w &&
           f.screenY + f.screenR >= 0;
}

// Rejects what the scripts may pass: a missing transform or a negative (or
// NaN) length registers nothing.
bool Valid(const char* operation, const void* transform, float a, float b = 0) {
    // The parameter is an untyped pointer so that the twist laser query can pass its point list
    // through the same check.
    if (!transform) {
        GameLogger::LogError(std::string("ColliderManager ") + operation + ": the transform is null");
        return false;
    }
    if (!(a >= 0) || !(b >= 0)) {
        GameLogger::LogError(std::string("ColliderManager ") + operation + ": a radius or width is negative");
        return false;
    }
    return true;
}

// The store owns each record for good, while the pool and the active lists hold plain pointers
// that stay valid when the store grows. A reused record still carries old values, so whoever takes
// one must set every field it relies on.
template <class T>
T* TakeRecord(std::vector<T*>& pool, std::vector<std::unique_ptr<T>>& store) {
    if (!pool.empty()) {
        T* r = pool.back();
        pool.pop_back();
        return r;
    }
    store.push_back(std::make_unique<T>());
    return store.back().get();
}

// The record's transform while it is active; a record whose transform is
// gone becomes inactive.
template <class R>
engine::Transform* Live(R& record) {
    if (!record.active) return nullptr;
    engine::Transform* t = record.trans.Get();
    if (!t) record.active = false;
    return t;
}

// Removes the first record of that transform from the list and gives it back.
template <class T>
bool RemoveFirst(std::vector<T*>& list, std::vector<T*>& pool, const engine::Transform* t) {
    // Callers screen out null first: it would match a record whose transform has already gone. A
    // transform registered twice needs two removals.
    auto it = std::find_if(list.begin(), list.end(), [t](T* r) { return r->trans.Get() == t; });
    if (it == list.end()) return false;
    T* r = *it;
    list.erase(it);
    r->trans.Reset();
    r->active = false;
    // Fish records have no callback, so this step is compiled in just for the types that do.
    // Resetting it releases whatever the callback captured while the record lies in the pool.
    if constexpr (requires { r->callBack; }) r->callBack = nullptr;
    pool.push_back(r);
    return true;
}
}  // namespace

std::optional<ScreenCircle> ProjectCircle(const engine::Camera& camera, const engine::Vector3& world,
                                          float radius) {
    engine::Vector3 s = camera.WorldToScreenPoint(world);
    // Written as a negated comparison so that a NaN depth is refused along with zero and negative
    // ones. With factor 1.5, a radius of 1000 at depth 10 becomes 150 pixels.
    if (!(s.z > 0)) return std::nullopt;
    return ScreenCircle{s.x, s.y, ColliderManager::s_distanceMetricOnScreenFactor * radius / s.z};
}

// The beam is a strip that starts at a flat end through its origin and has no far end. Circles
// beside or ahead of the origin are settled by their distance across the beam; those behind it
// must reach the flat end or one of its corners.
bool BeamTouches(const ScreenBeam& beam, const ScreenCircle& c) {
    const float dx = c.x - beam.x, dy = c.y - beam.y, h = beam.halfWidth;
    const float e = beam.sin * dx - beam.cos * dy;  // across the beam
    const float a = beam.cos * dx + beam.sin * dy;  // along it
    const float e2 = e * e;
    if (e2 > Sq(h + c.r) || a < -c.r) return false;
    if (a >= 0) return true;
    if (e2 <= h * h) return a > -c.r;
    // The corners matter for a circle diagonally behind the end. Take a beam from (0, 0) along +x
    // with half width 10 and a circle of radius 5. At (-3, 13) the nearer corner (0, 10) is 18
    // away squared, within 25, so it touches. At (-4, 14) it is 32 and misses, although the first
    // rejection let it through.
    const float c1x = beam.x - h * beam.sin, c1y = beam.y + h * beam.cos;
    const float c2x = beam.x + h * beam.sin, c2y = beam.y - h * beam.cos;
    return Sq(c1x - c.x) + Sq(c1y - c.y) <= c.r * c.r || Sq(c2x - c.x) + Sq(c2y - c.y) <= c.r * c.r;
}

float ColliderManager::ScreenFactor(int width, int height) {
    // The longer side counts, so turning the screen changes nothing: 1280 gives 1 and 1920 gives
    // 1.5.
    return static_cast<float>(std::max(width, height)) * 7.8125e-4f;
}

void ColliderManager::Init() {
    if (s_instance) return;
    engine::SceneObject* go = engine::Scene::Find("ColliderManager");
    if (!go) go = engine::SceneObject::Create("ColliderManager");
    auto* c = go->GetComponent<ColliderManager>();
    if (!c) c = go->AddComponent<ColliderManager>();
    // Awake also sets the instance, so this fills it in just when that has not happened by now.
    if (!s_instance) s_instance = engine::Ref<ColliderManager>(c);
}

ColliderManager* ColliderManager::instance() {
    if (!s_instance) Init();
    return s_instance.Get();
}

ColliderManager* ColliderManager::existing() {
    // Never creates the manager, which suits teardown code that has nothing to remove when there
    // is none.
    return s_instance.Get();
}

void ColliderManager::Awake() {
    // Init and Awake can both name the instance, so meeting oneself here is normal; any other
    // component already in place makes this one a duplicate that destroys itself.
    if (s_instance && s_instance.Get() != this) {
        GameLogger::LogError("ColliderManager ctor error.");
        engine::Destroy(this);
    } else {
        s_instance = engine::Ref<ColliderManager>(this);
    }
    // From the device's screen, as the scene light writes it: a resolution
    // cap changes the rendering size, not the device's.
    s_distanceMetricOnScreenFactor = ScreenFactor(engine::Screen::deviceWidth(), engine::Screen::deviceHeight());
    fish_.reserve(200);
    fishPool_.reserve(100);
    bullets_.reserve(20);
    bulletPool_.reserve(20);
    oneNetTraces_.reserve(20);
    laserTraces_.reserve(5);
    portals_.reserve(20);
    rushFish_.reserve(20);
    markers_.reserve(500);
}

void ColliderManager::OnDestroy() {
    // The check keeps a duplicate that is being destroyed from clearing the reference to the real
    // instance.
    if (s_instance.Get() == this) s_instance = nullptr;
}

engine::Camera* ColliderManager::TheGunCamera() const {
    // May be null; each pass and query then gives up without changing its lists.
    return GlobalObjs::s_mainCam.Get();
}

// --- registrations ---------------------------------------------------------

void ColliderManager::AddFishTo(std::vector<FishCircle*>& list, const char* operation,
                                engine::Transform* node, float radius) {
    if (!Valid(operation, node, radius)) return;
    // Ordinary and rush fish draw on the same pool. Assigning the whole record wipes what its
    // former fish left, including the pass number that DetectionPass relies on. Fish radii are
    // stored times 1000, unlike the other radii here: 0.5 becomes 500, which at depth 10 and
    // factor 1 is 50 pixels.
    FishCircle* f = TakeRecord(fishPool_, fishStore_);
    *f = FishCircle{engine::Ref<engine::Transform>(node), radius * 1000.0f, true, 0, 0, 0, 0};
    list.push_back(f);
}

void ColliderManager::AddFish(engine::Transform* node, float radius) {
    AddFishTo(fish_, "AddFish", node, radius);
}

void ColliderManager::RemoveFish(engine::Transform* node) {
    if (node) RemoveFirst(fish_, fishPool_, node);
}

void ColliderManager::AddBullet(engine::Transform* bullet, float radius, float netRadius,
                                HitedCallBack callBack) {
    if (!Valid("AddBullet", bullet, radius, netRadius)) return;
    BulletCircle* b = TakeRecord(bulletPool_, bulletStore_);
    b->trans = bullet;
    // The first radius decides whether the bullet touches a fish; the net radius decides which
    // fish are then reported with the hit.
    b->radius = radius;
    b->netRadius = netRadius;
    b->callBack = std::move(callBack);
    b->active = true;
    b->screenX = b->screenY = b->screenR = b->screenNetR = 0;
    bullets_.push_back(b);
}

void ColliderManager::RemoveBullet(engine::Transform* bullet) {
    if (!bullet) return;
    auto it = std::find_if(bullets_.begin(), bullets_.end(),
                           [bullet](BulletCircle* r) { return r->trans.Get() == bullet; });
    if (it == bullets_.end()) return;
    // Must come before the record returns to the pool. Otherwise a new bullet reusing the record
    // would look as if it were already waiting, and the old hit would be delivered for it.
    DropPending(*it, false);
    RemoveFirst(bullets_, bulletPool_, bullet);
}

void ColliderManager::AddGunFort(engine::Transform* fort, float radius, HitedCallBack callBack) {
    if (!Valid("AddGunFort", fort, radius)) return;
    fortTrans_ = fort;
    fortRadius_ = radius;
    // Held by shared pointer so that a running callback can remove or replace the fort while the
    // copy taken by the caller keeps it alive. There is one fort: a second call replaces the
    // first.
    fortCallBack_ = callBack ? std::make_shared<const HitedCallBack>(std::move(callBack)) : nullptr;
}

void ColliderManager::RemoveGunFort() {
    if (!fortTrans_) return;
    fortTrans_.Reset();
    fortCallBack_.reset();
}

void ColliderManager::AddRushFish(engine::Transform* fish, float radius) {
    AddFishTo(rushFish_, "AddRushFish", fish, radius);
}

void ColliderManager::RemoveRushFish(engine::Transform* fish) {
    if (fish) RemoveFirst(rushFish_, fishPool_, fish);
}

void ColliderManager::AddPortal(engine::Transform* portal, float radius, HitedCallBack callBack) {
    if (!Valid("AddPortal", portal, radius)) return;
    PortalCircle* p = TakeRecord(portalPool_, portalStore_);
    p->trans = portal;
    p->radius = radius;
    p->callBack = callBack ? std::make_shared<const HitedCallBack>(std::move(callBack)) : nullptr;
    p->active = true;
    p->screenX = p->screenY = p->screenR = 0;
    p->taken.clear();
    portals_.push_back(p);
}

void ColliderManager::RemovePortal(engine::Transform* portal) {
    if (portal) RemoveFirst(portals_, portalPool_, portal);
}

// Records go back to their pools rather than being freed, since the stores own them. A hit whose
// callback is calling this has already left the pending list, so DeliverOne alone returns it and
// it is not pooled twice.
void ColliderManager::Clear() {
    for (FishCircle* f : fish_) {
        f->trans.Reset();
        fishPool_.push_back(f);
    }
    for (FishCircle* f : rushFish_) {
        f->trans.Reset();
        fishPool_.push_back(f);
    }
    for (BulletCircle* b : bullets_) {
        b->trans.Reset();
        b->callBack = nullptr;
        bulletPool_.push_back(b);
    }
    for (PortalCircle* p : portals_) {
        p->trans.Reset();
        p->callBack.reset();
        portalPool_.push_back(p);
    }
    for (PendingHit* h : pendingHits_) {
        h->callBack = nullptr;
        h->fish.clear();
        pendingPool_.push_back(h);
    }
    fish_.clear();
    rushFish_.clear();
    bullets_.clear();
    portals_.clear();
    pendingHits_.clear();
    pendingBullets_.clear();
    oneNetTraces_.clear();
    markers_.clear();
    RemoveGunFort();
}

// --- ticks -----------------------------------------------------------------

void ColliderManager::FixedUpdate() {
    ++iCountFixedUpdate;
    // The counter runs even while work is switched off, so detection stays on the even ticks when
    // it comes back on.
    if (DebugDoWork && iCountFixedUpdate % 2 == 0) DetectionPass();
}

void ColliderManager::Update() {
    ++iCountUpdate;
    if (!DebugDoWork) return;
    // One hit per frame spreads the cost of the callbacks: five bullets that touched fish in the
    // same pass are served over five frames. Portals come last, so they can still cancel a hit
    // that is waiting behind this one.
    DeliverOne();
    RushFishAgainstFort();
    BulletsAgainstPortals();
}

void ColliderManager::LateUpdate() {
    ++iCountLateUpdate;
    if (DebugDoWork && DebugDoShow) MerelyUpdate();
}

bool ColliderManager::IsPending(const BulletCircle* bullet) const {
    return std::find(pendingBullets_.begin(), pendingBullets_.end(), bullet) != pendingBullets_.end();
}

// A hit and its bullet are queued together at the same position in two lists. Dropping the
// matching entry from both keeps them in step: without it DeliverOne would pair a hit with another
// bullet. As a waiting bullet gets no second hit, either mode normally finds one entry.
void ColliderManager::DropPending(const BulletCircle* bullet, bool firstOnly) {
    for (auto it = pendingBullets_.begin(); it != pendingBullets_.end();) {
        if (*it != bullet) {
            ++it;
            continue;
        }
        it = pendingBullets_.erase(it);
        if (firstOnly) break;
    }
    for (auto it = pendingHits_.begin(); it != pendingHits_.end();) {
        if ((*it)->bullet != bullet) {
            ++it;
            continue;
        }
        PendingHit* h = *it;
        h->callBack = nullptr;
        h->fish.clear();
        pendingPool_.push_back(h);
        it = pendingHits_.erase(it);
        if (firstOnly) break;
    }
}

bool ColliderManager::CallSafely(const HitedCallBack& callBack, const TransformList& list, const char* what) {
    // False covers both an empty callback and one that threw. A standard exception is logged and
    // ends here, so the caller goes on to return its record to the pool or serve the next portal.
    if (!callBack) return false;
    try {
        callBack(list);
        return true;
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("ColliderManager ") + what + " callback failed: " + e.what());
    }
    return false;
}

void ColliderManager::DetectionPass() {
    if (fish_.empty() || bullets_.empty()) return;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return;
    // Zero is skipped on wrap-around because AddFishTo zeroes new records: 0 has to mean never
    // projected.
    if (++pass_ == 0) pass_ = 1;
    const float f = s_distanceMetricOnScreenFactor;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    // The box around all bullets starts inside out so that the first bullet sets its edges. On a
    // screen 1920 wide, a bullet at x 500 with radius 20 turns left 1920 and right 0 into 480 and
    // 520.
    float left = w, right = 0, bottom = h, top = 0;
    for (BulletCircle* b : bullets_) {
        engine::Transform* t = Live(*b);
        if (!t) continue;
        engine::Vector3 s = cam->WorldToScreenPoint(t->position());
        // Unlike ProjectCircle, this pass keeps objects at or behind the camera's plane by using
        // the size of the depth. The lower bound keeps the divisions below finite.
        float depth = std::max(std::fabs(s.z), kMinDepth);
        b->screenX = s.x;
        b->screenY = s.y;
        b->screenR = f * b->radius / depth;
        b->screenNetR = f * b->netRadius / depth;
        left = std::min(left, s.x - b->screenR);
        right = std::max(right, s.x + b->screenR);
        bottom = std::min(bottom, s.y - b->screenR);
        top = std::max(top, s.y + b->screenR);
    }

    candidates_.clear();
    for (FishCircle* fc : fish_) {
        engine::Transform* t = Live(*fc);
        if (!t) continue;
        engine::Vector3 pos = t->position();
        // A fish beyond this x is parked and keeps its old pass number, which also shuts it out of
        // the net scan further down.
        if (pos.x > kParkedX) continue;
        engine::Vector3 s = cam->WorldToScreenPoint(pos);
        fc->screenX = s.x;
        fc->screenY = s.y;
        fc->screenR = f * fc->radius / std::max(std::fabs(s.z), kMinDepth);
        fc->projectedPass = pass_;
        // A fish outside the common box cannot touch any bullet, so just the overlapping ones go
        // on to the pairwise test.
        if (s.x + fc->screenR >= left && s.x - fc->screenR <= right && s.y + fc->screenR >= bottom &&
            s.y - fc->screenR <= top)
            candidates_.push_back(fc);
    }
    if (candidates_.empty()) return;

    for (BulletCircle* b : bullets_) {
        // Live cleared this flag above for bullets whose transform has gone; their screen values
        // are stale.
        if (!b->active) continue;
        for (FishCircle* first : candidates_) {
            if (!CirclesTouch(first->screenX - b->screenX, first->screenY - b->screenY,
                              first->screenR + b->screenR))
                continue;
            // One hit at most per bullet per pass, and none while one waits.
            if (IsPending(b)) break;
            PendingHit* hit = TakeRecord(pendingPool_, pendingStore_);
            hit->fish.clear();
            // A new record gets room for a crowded net at once rather than growing over many passes.
            if (hit->fish.capacity() == 0) hit->fish.reserve(16);
            // Only circles projected in this pass: a parked fish keeps the
            // circle of its last projection, and a new one has none.
            for (FishCircle* fc : fish_) {
                // The scan covers all fish rather than the candidates, because the box was built
                // from the bullets' own radii and a wider net can reach beyond it.
                if (!fc->active || fc->projectedPass != pass_) continue;
                if (CirclesTouch(fc->screenX - b->screenX, fc->screenY - b->screenY,
                                 fc->screenR + b->screenNetR))
                    hit->fish.push_back(fc->trans.Get());
            }
            // Happens when the net is smaller than the bullet. With radius 20, net 5 and a fish of
            // radius 10 at distance 28, the bodies touch (30) but the net does not (15). The net's
            // catch is the same whichever fish was touched first, so trying further candidates
            // would be pointless.
            if (hit->fish.empty()) {
                pendingPool_.push_back(hit);
                break;
            }
            hit->bullet = b;
            // The hit keeps its own copy, so a callback that removes its bullet, and so clears the
            // record's callback, does not destroy the function being run.
            hit->callBack = b->callBack;
            pendingHits_.push_back(hit);
            pendingBullets_.push_back(b);
            break;
        }
    }
}

void ColliderManager::DeliverOne() {
    if (pendingHits_.empty()) return;
    PendingHit* hit = pendingHits_.front();
    pendingHits_.erase(pendingHits_.begin());
    // Taken from the front of both lists, so hits arrive in the order they were found. If the
    // bullet's transform has gone in the meantime, the hit is discarded without a call.
    BulletCircle* bullet = nullptr;
    if (!pendingBullets_.empty()) {
        bullet = pendingBullets_.front();
        pendingBullets_.erase(pendingBullets_.begin());
    }
    // The record is out of every list while its callback runs, so the
    // callback may register, remove or clear freely.
    if (bullet && bullet->trans) CallSafely(hit->callBack, hit->fish, "hit");
    // Cleared before pooling so that captured objects are released now rather than at the record's
    // next use.
    hit->callBack = nullptr;
    hit->fish.clear();
    pendingPool_.push_back(hit);
}

void ColliderManager::RushFishAgainstFort() {
    engine::Transform* fort = fortTrans_.Get();
    if (!fort || rushFish_.empty()) return;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return;
    const float f = s_distanceMetricOnScreenFactor;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::Vector3 p = cam->WorldToScreenPoint(fort->position());
    // The fort's radius is a length on the screen, scaled by the factor but not divided by depth,
    // while the fish's circle shrinks with distance.
    const float rf = f * fortRadius_;
    // Clipped to the screen, so the part of the fort's box that lies outside the picture catches
    // nothing.
    const float left = std::max(0.0f, p.x - rf), right = std::min(w, p.x + rf);
    const float bottom = std::max(0.0f, p.y - rf), top = std::min(h, p.y + rf);

    scratch_.clear();
    for (FishCircle* fc : rushFish_) {
        engine::Transform* t = Live(*fc);
        if (!t) continue;
        engine::Vector3 pos = t->position();
        if (!(pos.x < kParkedX)) continue;
        engine::Vector3 s = cam->WorldToScreenPoint(pos);
        if (!(s.z > 0)) continue;  // no image: the radius would be infinite or negative
        fc->screenX = s.x;
        fc->screenY = s.y;
        fc->screenR = f * fc->radius / s.z;
        // The box is a quick first filter; the squared distance between the centres then decides.
        // Both must hold.
        if (InBox(s.x, s.y, fc->radius, left, right, bottom, top) &&
            Sq(rf + fc->screenR) >= Sq(s.x - p.x) + Sq(s.y - p.y))
            scratch_.push_back(t);
    }
    // The callback gets all touching fish in one call, and again in each later frame while they
    // still touch, as nothing here unregisters them.
    if (scratch_.empty() || !fortCallBack_) return;
    auto keep = fortCallBack_;  // the callback may remove the fort
    CallSafely(*keep, scratch_, "gun fort");
}

void ColliderManager::BulletsAgainstPortals() {
    if (portals_.empty() || bullets_.empty()) return;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return;
    const float f = s_distanceMetricOnScreenFactor;

    // Portals and bullets are seen by the camera wherever it is; for a
    // camera at the origin looking along -x this is the projection-matrix
    // form x' = W (1 - P00 z / x) / 2, y' = H (1 - P11 y / x) / 2.
    eligible_.clear();
    for (BulletCircle* b : bullets_) {
        engine::Transform* t = Live(*b);
        if (!t) continue;
        engine::Vector3 s = cam->WorldToScreenPoint(t->position());
        if (!(s.z > 0)) continue;
        b->screenX = s.x;
        b->screenY = s.y;
        b->screenR = b->radius * f;
        eligible_.push_back(b);
    }
    // Matching is finished for all portals before any callback runs, so callbacks that add or
    // remove records cannot disturb the loops that walk these lists.
    bool anyTaken = false;
    for (PortalCircle* portal : portals_) {
        // Cleared ahead of every early exit below. A portal that is gone or behind the camera
        // would otherwise report last frame's bullets again.
        portal->taken.clear();
        engine::Transform* t = Live(*portal);
        if (!t) continue;
        auto c = ProjectCircle(*cam, t->position(), portal->radius);
        if (!c) continue;
        portal->screenX = c->x;
        portal->screenY = c->y;
        portal->screenR = c->r;
        for (BulletCircle*& b : eligible_) {
            if (!b) continue;
            if (!CirclesTouch(b->screenX - c->x, b->screenY - c->y, c->r + b->screenR)) continue;
            portal->taken.push_back(b->trans.Get());
            // Entering a portal cancels the fish hit this bullet was waiting to deliver.
            if (IsPending(b)) DropPending(b, true);
            // When portals overlap, the one registered earlier gets the bullet.
            b = nullptr;  // a bullet enters one portal at most
            anyTaken = true;
        }
    }
    if (!anyTaken) return;
    // Goes by index with the size read anew each time, since a callback may change the list and
    // invalidate iterators. A portal added meanwhile has taken nothing and is passed over.
    for (size_t i = 0; i < portals_.size(); ++i) {
        PortalCircle* portal = portals_[i];
        if (portal->taken.empty() || !portal->callBack) continue;
        auto keep = portal->callBack;  // the callback may remove the portal
        CallSafely(*keep, portal->taken, "portal");
    }
}

// --- catch queries ---------------------------------------------------------

bool ColliderManager::ProjectForQuery(const engine::Camera& cam, FishCircle& fc) const {
    // Queries project each fish anew, so they see its position at the moment of the call rather
    // than at the last detection pass. Fish that are gone, parked or not in front of the camera
    // are left out.
    if (!fc.active) return false;
    engine::Transform* t = fc.trans.Get();
    if (!t) return false;
    engine::Vector3 pos = t->position();
    if (!(pos.x < kParkedX)) return false;
    auto c = ProjectCircle(cam, pos, fc.radius);
    if (!c) return false;
    fc.screenX = c->x;
    fc.screenY = c->y;
    fc.screenR = c->r;
    return true;
}

// Catches each fish whose screen circle touches the net's. The net radius is a screen length, not
// reduced by depth: radius 100 at factor 1.5 is 150 pixels, so a fish of 50 pixels is caught up to
// 200 away. Null means nothing caught as well as bad input or no camera.
const TransformList* ColliderManager::CatchFishUseOneNet(engine::Transform* centre, float radius) {
    if (!Valid("CatchFishUseOneNet", centre, radius)) return nullptr;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return nullptr;
    const float f = s_distanceMetricOnScreenFactor;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    engine::Vector3 p = cam->WorldToScreenPoint(centre->position());
    const float r = f * radius;
    if (DebugDoShow)
        oneNetTraces_.push_back(OneNetTrace{engine::Ref<engine::Transform>(centre), radius, 0, p.x, p.y, r});
    const float right = std::min(w, p.x + r), top = std::min(h, p.y + r);
    const float left = std::max(0.0f, p.x - r), bottom = std::max(0.0f, p.y - r);

    result_.clear();
    for (FishCircle* fc : fish_) {
        if (fc->active && !fc->trans) fc->active = false;
        if (!ProjectForQuery(*cam, *fc)) continue;
        if (InBox(fc->screenX, fc->screenY, fc->radius, left, right, bottom, top) &&
            Sq(r + fc->screenR) >= Sq(fc->screenX - p.x) + Sq(fc->screenY - p.y))
            result_.push_back(fc->trans.Get());
    }
    return result_.empty() ? nullptr : &result_;
}

const TransformList* ColliderManager::CatchFishUseLaserNet(engine::Transform* origin, float angle,
                                                           float halfWidth) {
    if (!Valid("CatchFishUseLaserNet", origin, halfWidth)) return nullptr;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return nullptr;
    const float f = s_distanceMetricOnScreenFactor;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Vector3 world = origin->position();
    engine::Vector3 p = cam->WorldToScreenPoint(world);
    const float r = f * halfWidth;
    if (DebugDoShow)
        laserTraces_.push_back(
            LaserTrace{engine::Ref<engine::Transform>(origin), world, angle, halfWidth, 0, p.x, p.y, r});
    // The angle is given in degrees, measured on the screen: 0 points along +x and 90 along +y.
    const float theta = angle * kDegToRad;
    const ScreenBeam beam{p.x, p.y, std::sin(theta), std::cos(theta), r};

    result_.clear();
    for (FishCircle* fc : fish_) {
        // The beam has no far end, so the screen test is what keeps it from catching fish outside
        // the picture.
        if (!ProjectForQuery(*cam, *fc) || !OnScreen(*fc, w, h)) continue;
        if (BeamTouches(beam, ScreenCircle{fc->screenX, fc->screenY, fc->screenR}))
            result_.push_back(fc->trans.Get());
    }
    return result_.empty() ? nullptr : &result_;
}

const TransformList* ColliderManager::CatchFishUseTwistLaserNet(
    const std::vector<engine::Vector3>& points, float width, const std::vector<engine::Vector3>& /*unused*/) {
    if (points.empty()) {
        GameLogger::LogError("ColliderManager CatchFishUseTwistLaserNet: the point list is empty");
        return nullptr;
    }
    if (!Valid("CatchFishUseTwistLaserNet", &points, width)) return nullptr;
    engine::Camera* cam = TheGunCamera();
    if (!cam) return nullptr;
    // This width is the full one, unlike the straight laser's half width, hence the halving.
    const float halfBeam = 0.5f * s_distanceMetricOnScreenFactor * width;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());

    result_.clear();
    for (FishCircle* fc : fish_) {
        if (!ProjectForQuery(*cam, *fc) || !OnScreen(*fc, w, h)) continue;
        // A point in or behind the camera's plane has no place on the screen:
        // it counts as infinitely far.
        auto distance = [&](int index) {
            engine::Vector3 s = cam->WorldToScreenPoint(points[static_cast<size_t>(index)]);
            // INFINITY is a float like the root below, which lets both returns agree on the
            // lambda's deduced type.
            if (!(s.z > 0)) return INFINITY;
            return std::sqrt(Sq(s.x - fc->screenX) + Sq(s.y - fc->screenY));
        };
        if (BentBeamTouches(static_cast<int>(points.size()), distance, halfBeam, fc->screenR))
            result_.push_back(fc->trans.Get());
    }
    return result_.empty() ? nullptr : &result_;
}

// --- debug upkeep ----------------------------------------------------------

void ColliderManager::Mark(engine::Transform* t, int kind, float sx, float sy, float sr, float snr,
                           float radius, float net, float angle) {
    // The first marker of a transform is kept and not refreshed, so a fish in both fish lists gets
    // one. Entries are keyed by address: a dead one left behind would block the marker of a new
    // object placed at the same address.
    if (!t || markers_.count(t)) return;
    markers_.emplace(
        t, DebugMarker{engine::Ref<engine::Transform>(t), kind, sx, sy, sr, snr, radius, net, angle});
}

void ColliderManager::MerelyUpdate() {
    const float f = s_distanceMetricOnScreenFactor;
    const float dt = engine::Time::deltaTime();
    // Markers of objects that are gone go with them, so the map does not
    // grow with every fish and bullet ever seen.
    std::erase_if(markers_, [](const auto& entry) { return !entry.second.trans; });
    // Aged before the comparison, and dropped early when the net's transform disappears.
    std::erase_if(oneNetTraces_, [dt](OneNetTrace& tr) {
        tr.age += dt;
        return tr.age > kOneNetTraceLife || !tr.trans;
    });
    std::erase_if(laserTraces_, [dt](LaserTrace& tr) {
        tr.age += dt;
        return tr.age > kLaserTraceLife || !tr.trans;
    });
    for (BulletCircle* b : bullets_)
        Mark(b->trans.Get(), 2, b->screenX, b->screenY, f * b->radius, f * b->netRadius, b->radius,
             b->netRadius, 0);
    for (FishCircle* fc : fish_)
        Mark(fc->trans.Get(), 1, fc->screenX, fc->screenY, fc->radius, 0, fc->radius, 0, 0);
    for (FishCircle* fc : rushFish_)
        Mark(fc->trans.Get(), 1, fc->screenX, fc->screenY, fc->radius, 0, fc->radius, 0, 0);
    for (const OneNetTrace& tr : oneNetTraces_)
        Mark(tr.trans.Get(), 3, tr.screenX, tr.screenY, f * tr.radius, 0, tr.radius, 0, 0);
    for (const LaserTrace& tr : laserTraces_) {
        engine::Transform* t = tr.trans.Get();
        if (!t) continue;
        // Overwrites instead of going through Mark: successive lasers may share one origin, and
        // the later trace in the list must supply the angle and position.
        markers_[t] =
            DebugMarker{tr.trans, 4, tr.screenX, tr.screenY, f * tr.width, 0, tr.width, 0, tr.angle};
    }
    if (engine::Transform* fort = fortTrans_.Get())
        Mark(fort, 3, 0, 0, f * fortRadius_, 0, fortRadius_, 0, 0);
}

}  // namespace client
