#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "fish/paths/PathMoverBase.h"

namespace client {

// The mover every swimming fish uses: advances along its path by speed or
// by time, turns the fish to face its way, reports each point it passes
// (one a frame) with that point's events, and reports the end of an open path.
class PathCtrler : public PathMoverBase {
public:
    // The up hint of every path mover's orientation.
    static engine::Vector3 pathUp;
    // True when the local player sits at a seat drawn at the top: positions
    // are turned half round the view axis through `mirrorCentre`.
    static bool mirrored;
    // The x, y of the main camera's view axis (set at start-up from the
    // scene's main camera; the origin until then).
    static engine::Vector2 mirrorCentre;

    static void SetPathUp(const engine::Vector3& up) { pathUp = up; }
    // The mirror axis through a point of the view axis (its x, y).
    static void SetMirrorCentre(const engine::Vector3& onViewAxis) {
        mirrorCentre = engine::Vector2(onViewAxis.x, onViewAxis.y);
    }

    // Progress 0..1 after every move.
    std::function<void(float)> onProgress;
    // A point passed, with its events or none.
    std::function<void(std::int32_t, const PathEventList*)> onPointReached;
    // An open path completed; called on every step past its end.
    std::function<void()> onFinished;

    // The path of that id from the fish path library; false without it.
    bool Init(std::int32_t pathId);
    // The same on private points: each path point moved by `offset` and a
    // draw in [-range, range] (per axis) times `scale`.
    bool Init(std::int32_t pathId, const engine::Vector3& offset, const engine::Vector3& range, float scale);
    bool InitWithPath(CPathPtr path);
    // Like the randomised Init, with the range of points after the first
    // taken into the fish's frame looking along the path.
    bool InitWithPath(CPathPtr path, const engine::Vector3& offset, const engine::Vector3& range,
                      float scale);

    void SetTransform(engine::Transform* t) override;
    void ApplyFirstRotation();
    void Reset() override;
    void Update() override;
    engine::Quaternion GetRotation() const override { return rotation_; }
    engine::Vector3 GetPosition() const override { return lastPosition_; }
    virtual float GetProgress() const { return progress; }
    virtual void SetProgress(float p);
    // Calls onFinished when it is set.
    void Finish();

    // The curve followed: the path's own, or the private one.
    CurveSpline* curve() const { return curve_; }
    engine::Transform* model() const { return model_.Get(); }

    // Progress per second at speed 1: 80 world units a second.
    float speedNorm = 0;
    float progress = 0;
    // The progress at which each point is reached.
    std::vector<float> pointTimes;
    float timePerPoint = 0;
    float totalTime = 40;

private:
    bool Setup(CPathPtr path, CurveSpline* curve, bool firstRotation);
    bool Clear();
    std::vector<engine::Vector3> OffsetPoints(CPath& path, const engine::Vector3& offset,
                                              const engine::Vector3& range, float scale, bool inFishFrame);
    void BuildPointTimes();
    void AdvanceSpeed(float dt);
    void AdvanceTime(float dt);
    float TimeToProgress() const;
    bool CheckPointPassed();
    void MoveTransform(float p, float dt);

    CurveSpline* curve_ = nullptr;
    std::unique_ptr<CurveSpline> ownCurve_;
    bool noLength_ = false;
    engine::Vector3 lastPosition_;
    engine::Quaternion rotation_ = engine::Quaternion::identity;
    engine::Ref<engine::Transform> model_;
};

}  // namespace client
