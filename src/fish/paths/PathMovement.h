#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "fish/paths/CPath.h"
#include "fish/paths/PathCtrler.h"

namespace client {

namespace ZQSystem {
class IMonsterEventOwner;
}

// What identifies a movement in the movement controller's list.
enum class MovementKind : std::int32_t { Default = 0, RandomPoint = 1, TargetPos = 2 };

// The pause switch of a fish's movement, as its animation controller sees it.
class MovementPause {
public:
    virtual ~MovementPause() = default;
    virtual void SetPaused(bool paused) = 0;
};

// One way of moving a fish, stepped once a frame while it is the movement
// controller's current movement. It reports being done through the
// callback given to Init.
class PathMovement {
public:
    virtual ~PathMovement() = default;

    virtual void Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events,
                      std::function<void()> done, bool repeat);
    virtual void Reset() {}
    virtual void Update() {}
    virtual float GetProgress() const;
    virtual void SetProgress(float p);
    // finished, then the done callback.
    virtual void OnFinished();
    virtual void SetSpeed(float factor, float rate);
    virtual void SetPaused(bool paused);
    // The mover's path, rotation and position; none, identity and the
    // transform's position for a movement without a mover.
    virtual CPathPtr GetPath() const;
    virtual engine::Quaternion GetRotation() const;
    virtual engine::Vector3 GetPosition() const;

    MovementKind kind() const { return kind_; }
    void SetKind(MovementKind kind) { kind_ = kind; }
    bool repeat() const { return repeat_; }
    void SetRepeat(bool repeat) { repeat_ = repeat; }
    PathMoverBase* mover() const { return mover_; }

    float speedFactor = 1;
    float factorRate = 0;
    bool finished = false;

protected:
    engine::Ref<engine::Transform> transform_;
    ZQSystem::IMonsterEventOwner* events_ = nullptr;
    std::function<void()> m_cb;
    PathMoverBase* mover_ = nullptr;
    MovementKind kind_ = MovementKind::Default;
    bool repeat_ = false;
};

// The fish's path: a PathCtrler on a path file's path or a given path. The
// events of each point passed go to the fish: kind AI to its behaviour
// tree, kind Default to its controller bus, under their dispatch name.
class FilePathMovement : public PathMovement {
public:
    FilePathMovement();

    bool SetPath(std::int32_t pathId);
    bool InitWithPath(CPathPtr path);
    bool InitWithPath(CPathPtr path, const engine::Vector3& offset, const engine::Vector3& range,
                      float scale);
    // Binds the mover to another transform.
    void SetTransform(engine::Transform* transform) { ctrl_.SetTransform(transform); }
    // The mover restarts on another path, keeping its callbacks.
    bool ChangePath(CPathPtr path) { return ctrl_.InitWithPath(std::move(path)); }

    void Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events, std::function<void()> done,
              bool repeat) override;
    void Reset() override { ctrl_.Reset(); }
    void Update() override { ctrl_.Update(); }
    float GetProgress() const override { return ctrl_.GetProgress(); }
    void SetProgress(float p) override { ctrl_.SetProgress(p); }
    void SetSpeed(float factor, float rate) override;

    PathCtrler& pathCtrler() { return ctrl_; }
    void OnPathPoint(std::int32_t pointIndex, const PathEventList* events);

private:
    void Bind();
    PathCtrler ctrl_;
};

// Sweeps the fish off the screen to the right, along an arc, in
// StoryManager::TimeToCleadFish - 0.3 seconds.
class SweepMovement : public PathMovement {
public:
    void Init(engine::Transform* transform, ZQSystem::IMonsterEventOwner* events, std::function<void()> done,
              bool repeat) override;
    void Update() override;

    engine::Vector3 start;
    engine::Vector3 end;
    bool active = false;
    float t = 0;
    float speed = 0;
};

// Pulls the fish spiralling into a point (a black hole).
class PointMovement : public PathMovement {
public:
    // The target and what to call on arrival; speed and turn from the
    // global "black_hole_param".
    void SetTarget(const engine::Vector3& point, std::function<void()> arrived);
    void Update() override;
    // Calls only the arrival callback (once).
    void OnFinished() override;

    float speed = 0.1f;  // fraction of the start distance per second
    engine::Vector3 target;
    float remaining = 1;
    float startDistance = 0;
    float turnAngle = 2;  // degrees per frame about the world z axis
    // Within this distance of the target the fish has arrived.
    static constexpr float kArriveDistance = 0.2f;

private:
    std::function<void()> arrived_;
};

}  // namespace client
