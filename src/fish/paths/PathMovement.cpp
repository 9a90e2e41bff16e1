/*
 * Moves a fish along a path through a PathCtrler, in a sweep one screen width across, or in a
 * shrinking spiral around a point. Init hands over the transform, the event receiver and the done
 * callback. A movement with a mover delegates position, rotation and pause to it, while the sweep
 * and the spiral write to the transform directly. The end passes through OnFinished, which the
 * spiral overrides to call its own arrival callback in place of the one from Init.
 */
#include "fish/paths/PathMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "fish/story/StoryManager.h"
#include "fish/world/IMonsterEventOwner.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

using engine::Vector3;

// ---- PathMovement

void PathMovement::Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events,
                        std::function<void()> done, bool repeat) {
    transform_ = transform;
    events_ = events;
    m_cb = std::move(done);
    repeat_ = repeat;
    finished = false;
}

float PathMovement::GetProgress() const {
    return 0;
}

void PathMovement::SetProgress(float) {}

void PathMovement::OnFinished() {
    finished = true;
    if (m_cb) m_cb();
}

void PathMovement::SetSpeed(float factor, float rate) {
    speedFactor = factor;
    factorRate = rate;
}

void PathMovement::SetPaused(bool paused) {
    if (mover_) mover_->paused = paused;
}

CPathPtr PathMovement::GetPath() const {
    return mover_ ? mover_->GetPath() : nullptr;
}

engine::Quaternion PathMovement::GetRotation() const {
    if (mover_) return mover_->GetRotation();
    engine::Transform* t = transform_.Get();
    return t ? t->localRotation() : engine::Quaternion::identity;
}

Vector3 PathMovement::GetPosition() const {
    if (mover_) return mover_->GetPosition();
    engine::Transform* t = transform_.Get();
    return t ? t->localPosition() : Vector3::zero;
}

// ---- FilePathMovement

FilePathMovement::FilePathMovement() {
    // Points at this object's own member, so the base class getters and SetPaused reach the
    // controller. A copied object would still point into the original.
    mover_ = &ctrl_;
}

// The callbacks capture this object's address. They are bound only after the controller has
// accepted a path; on failure the callers return false and leave them as they were.
void FilePathMovement::Bind() {
    ctrl_.onPointReached = [this](std::int32_t index, const PathEventList* events) {
        OnPathPoint(index, events);
    };
    ctrl_.onFinished = [this] { OnFinished(); };
}

bool FilePathMovement::SetPath(std::int32_t pathId) {
    if (!ctrl_.Init(pathId)) return false;
    Bind();
    return true;
}

bool FilePathMovement::InitWithPath(CPathPtr path) {
    if (!ctrl_.InitWithPath(std::move(path))) return false;
    Bind();
    return true;
}

bool FilePathMovement::InitWithPath(CPathPtr path, const Vector3& offset, const Vector3& range, float scale) {
    if (!ctrl_.InitWithPath(std::move(path), offset, range, scale)) return false;
    Bind();
    return true;
}

void FilePathMovement::Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events,
                            std::function<void()> done, bool repeat) {
    PathMovement::Init(transform, events, std::move(done), repeat);
    ctrl_.SetTransform(transform);
}

void FilePathMovement::SetSpeed(float factor, float rate) {
    PathMovement::SetSpeed(factor, rate);
    ctrl_.SetSpeedFactor(factor, rate);
}

void FilePathMovement::OnPathPoint(std::int32_t, const PathEventList* events) {
    if (!events || !events_) return;
    for (const PathEventPtr& e : *events) {
        if (!e) continue;
        // A SendEventEvent goes out under its targetEvent, other events under their eventName. The
        // event itself travels along as the value.
        const auto* send = e->As<SendEventEvent>();
        const std::string& name = send ? send->targetEvent : e->eventName;
        engine::Value value = engine::Value::Native<PathEventData>(e);
        if (e->kind == PathEventKind::AI) {
            events_->SendEvent(name, value);
        } else if (e->kind == PathEventKind::Default) {
            events_->DispatchCtrlerEvent(name, {value});
        }
    }
}

// ---- SweepMovement

void SweepMovement::Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events,
                         std::function<void()> done, bool repeat) {
    PathMovement::Init(transform, events, std::move(done), repeat);
    t = 0;
    // t runs from 0 to 1, so speed is the inverse of the duration: a TimeToCleadFish of 2.3 would
    // give 1 / 2.0 = 0.5, half the arc per second.
    speed = 1.0f / (StoryManager::TimeToCleadFish - 0.3f);
    active = transform != nullptr;
    if (!transform) return;
    start = transform->position();
    end = start;
    if (engine::Camera* cam = GlobalObjs::s_AuxCam0.Get()) {
        // A viewport is 1 wide, so adding 1 to x moves the end one full screen width at the same
        // height and depth. Without a camera end equals start, yet t still runs and the movement
        // finishes on time.
        Vector3 vp = cam->WorldToViewportPoint(start);
        end = cam->ViewportToWorldPoint({vp.x + 1, vp.y, vp.z});
    } else {
        GameLogger::LogError("SweepMovement Init: no fish camera, the fish leaves where it is");
    }
    if (end != start) transform->LookAt(end);
}

void SweepMovement::Update() {
    if (!active) return;
    engine::Transform* tr = transform_.Get();
    if (!tr) return;
    t += engine::Time::deltaTime() * speed;
    tr->SetPosition(Vector3::Slerp(start, end, t));
    if (t >= 1) {
        // Cleared before the callback, so a callback that calls Init again keeps the new sweep
        // active.
        active = false;
        OnFinished();
    }
}

// ---- PointMovement

void PointMovement::SetTarget(const Vector3& point, std::function<void()> arrived) {
    target = point;
    remaining = 1;
    engine::Transform* tr = transform_.Get();
    startDistance = tr ? Vector3::Distance(tr->position(), point) : 0;
    speed = GlobalCfg::instance().m_move_to_speed;
    turnAngle = GlobalCfg::instance().m_rotate_angle;
    arrived_ = std::move(arrived);
}

void PointMovement::Update() {
    engine::Transform* tr = transform_.Get();
    if (!tr || !arrived_) return;
    remaining -= speed * engine::Time::deltaTime();
    // The radius shrinks linearly with time while the turn adds up frame by frame. From a distance
    // of 10 at speed 0.1, the radius is 5 after 5 seconds and falls below the arrival distance of
    // 0.2 after about 9.8.
    const float radius = startDistance * std::clamp(remaining, 0.0f, 1.0f);
    Vector3 dir = engine::Quaternion::AngleAxis(turnAngle, Vector3::forward) * (tr->position() - target);
    Vector3 pos = target + dir.normalized() * radius;
    tr->SetPosition(pos);
    if (Vector3::Distance(pos, target) < kArriveDistance) OnFinished();
}

void PointMovement::OnFinished() {
    finished = true;
    // Once: the fish arrives a single time.
    if (auto arrived = std::move(arrived_)) {
        // Emptied before the call: Update does nothing while arrived_ is empty, and a callback
        // that sets a new target keeps it.
        arrived_ = nullptr;
        arrived();
    }
}

}  // namespace client
