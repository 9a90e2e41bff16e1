/*
 * Moves a fish along a curve. An Init call picks the path and its curve, Setup derives the speed
 * scale and point times from them, and each Update then advances progress, checks for one passed
 * point, places the transform and calls the callbacks. Progress from 0 to 1 is the shared measure:
 * a time path computes it from elapsed time, other paths add to it by speed. curve_ points either
 * into the held path or at ownCurve_, so it has to change together with them.
 */
#include "fish/paths/PathCtrler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "fish/paths/FishPathLib.h"
#include "foundation/log/GameLogger.h"

namespace client {

using engine::Quaternion;
using engine::Vector3;

Vector3 PathCtrler::pathUp{0, 1, -10};
bool PathCtrler::mirrored = false;
engine::Vector2 PathCtrler::mirrorCentre{0, 0};

namespace {
constexpr float kUnitsPerSecond = 80.0f;
constexpr int kSamplesPerSegment = 5;
}  // namespace

void PathCtrler::Reset() {
    PathMoverBase::Reset();
    progress = 0;
}

// Sets elapsed as well, because a time path recomputes progress from it on the next update and
// would otherwise jump back.
void PathCtrler::SetProgress(float p) {
    progress = p;
    elapsed = totalTime * p;
}

void PathCtrler::Finish() {
    if (onFinished) onFinished();
}

bool PathCtrler::Init(std::int32_t pathId) {
    Reset();
    CPathPtr path = FishPathLib::instance().GetPath(pathId);
    if (!path) return Clear();
    // Taken before the call: arguments are evaluated in no fixed order, so path might already be
    // moved from.
    CurveSpline* curve = &path->curve();
    return Setup(std::move(path), curve, false);
}

// Without a path the mover stands: it does not go on with the one before.
bool PathCtrler::Clear() {
    // All three go together, as curve_ may point into either of the other two. Update returns
    // early while path_ is empty.
    path_ = nullptr;
    curve_ = nullptr;
    ownCurve_.reset();
    return false;
}

bool PathCtrler::InitWithPath(CPathPtr path) {
    Reset();
    if (!path) return Clear();
    CurveSpline* curve = &path->curve();
    return Setup(std::move(path), curve, true);
}

bool PathCtrler::Init(std::int32_t pathId, const Vector3& offset, const Vector3& range, float scale) {
    if (offset == Vector3::zero && range == Vector3::zero) return Init(pathId);
    Reset();
    CPathPtr path = FishPathLib::instance().GetPath(pathId);
    if (!path) return Clear();
    // Stored in ownCurve_ before Setup runs, since Setup compares addresses to decide whether the
    // private curve stays.
    ownCurve_ = std::make_unique<CurveSpline>(
        path->closed, path->curveType, OffsetPoints(*path, offset, range, scale, false), kSamplesPerSegment);
    return Setup(std::move(path), ownCurve_.get(), false);
}

bool PathCtrler::InitWithPath(CPathPtr path, const Vector3& offset, const Vector3& range, float scale) {
    // Nothing would shift, so the path's own curve serves. That route also applies the path's
    // first rotation; the private curve below does not.
    if (offset == Vector3::zero && range == Vector3::zero) return InitWithPath(std::move(path));
    Reset();
    if (!path) return Clear();
    ownCurve_ = std::make_unique<CurveSpline>(
        path->closed, path->curveType, OffsetPoints(*path, offset, range, scale, true), kSamplesPerSegment);
    return Setup(std::move(path), ownCurve_.get(), false);
}

// Returns shifted copies and leaves the path's own points alone. With x 10, offset 2, range 3 and
// scale 0.5 the new x lies between 10.5 and 13.5: scale acts on the draw, not on the offset.
std::vector<Vector3> PathCtrler::OffsetPoints(CPath& path, const Vector3& offset, const Vector3& range,
                                              float scale, bool inFishFrame) {
    const auto& src = path.points();
    std::vector<Vector3> out(src.size());
    engine::Transform* t = transform();
    CurveSpline& own = path.curve();
    const auto& params = own.lengthTable().pointParams;
    for (size_t k = 0; k < src.size(); ++k) {
        Vector3 r = range;
        // Point 0 has no point before it to give a direction, so it uses the range as given.
        if (inFishFrame && k >= 1 && t && k < params.size()) {
            // The range is taken into the fish's frame looking along the path.
            Vector3 along = own.GetPoint(params[k]) - own.GetPoint(params[k - 1]);
            t->SetLocalRotation(Quaternion::LookRotation(along, Vector3(0, 1, -0.9f)));
            r = t->TransformPoint(range);
        }
        Vector3 d;
        d.x = DrawRange(-r.x, r.x);
        d.y = DrawRange(-r.y, r.y);
        d.z = DrawRange(-r.z, r.z);
        out[k] = src[k] + offset + d * scale;
    }
    // The loop turned the fish's own transform to convert the ranges, so that rotation is cleared
    // here.
    if (inFishFrame && t) t->SetLocalEulerAngles(Vector3::zero);
    return out;
}

// Expects a path and a curve that are not null. path_ and totalTime are set first because
// ApplyFirstRotation and BuildPointTimes read them.
bool PathCtrler::Setup(CPathPtr path, CurveSpline* curve, bool firstRotation) {
    path_ = std::move(path);
    // Frees a private curve left from an earlier path, unless it is the one being set up.
    if (curve != ownCurve_.get()) ownCurve_.reset();
    if (path_->moveMode == PathMoveMode::TimePath) totalTime = path_->moveTime;
    curve_ = curve;
    const float length = curve_->totalLength();
    // Written as a negation so that a NaN length counts as no length too; the division below is
    // then skipped. A length of 400 gives 80 / 400 = 0.2, a full run in five seconds at speed 1.
    noLength_ = !(length > 0.0f);
    speedNorm = noLength_ ? 0.0f : kUnitsPerSecond / length;
    if (noLength_)
        GameLogger::LogError("PathCtrler: path " + std::to_string(path_->id()) +
                             " has no length; an open path ends at once, a closed one stands");
    speed = path_->pathSpeed;
    if (firstRotation) ApplyFirstRotation();
    BuildPointTimes();
    return true;
}

void PathCtrler::SetTransform(engine::Transform* t) {
    transform_ = t;
    model_ = nullptr;
    if (t && t->childCount() > 0) {
        model_ = t->GetChild(0);
        model_->SetLocalEulerAngles(Vector3::zero);
    }
    ApplyFirstRotation();
    // What the fish faces until its first move (a tree may ask before it).
    rotation_ = t ? t->localRotation() : Quaternion::identity;
}

// Called from both SetTransform and Setup, and does nothing until path and transform are both
// there.
void PathCtrler::ApplyFirstRotation() {
    engine::Transform* t = transform();
    if (!path_ || !t || path_->hasRotations != 1) return;
    const auto& rotations = path_->rotations();
    if (rotations && !rotations->empty()) {
        t->SetLocalRotation(rotations->front());
        rotation_ = t->localRotation();
    }
}

// A closed path has one more segment than an open one, from the last point back to the first,
// hence the added 1.0. With totalTime 40 and 5 points, each segment takes 8 closed and 10 open.
void PathCtrler::BuildPointTimes() {
    const auto& params = curve_->lengthTable().pointParams;
    const size_t n = params.size();
    pointTimes.assign(params.begin(), params.end());
    timePerPoint = 0;
    if (path_->moveMode != PathMoveMode::TimePath) return;
    if (curve_->closed()) {
        pointTimes.push_back(1.0f);
        if (n > 0) timePerPoint = totalTime / static_cast<float>(n);
    } else if (n > 1) {
        timePerPoint = totalTime / static_cast<float>(n - 1);
    }
}

void PathCtrler::Update() {
    if (!path_ || paused) return;
    // The factor moves by at most factorRate per update, whatever the frame length.
    if (factorRate != 0 && speedFactor != targetFactor)
        speedFactor = engine::Mathf::MoveTowards(speedFactor, targetFactor, std::fabs(factorRate));
    // A stopped fish is skipped only when no rate is set; with one, the update goes on so the
    // factor can rise again.
    if (factorRate == 0 && speedFactor <= 0) return;
    const float dt = engine::Time::deltaTime() * speedFactor;
    if (path_->moveMode == PathMoveMode::TimePath)
        AdvanceTime(dt);
    else
        AdvanceSpeed(dt);
    // Checked before the move, so the model turns toward the rotation of the point just passed,
    // but reported after it, so the callback sees the new position.
    const bool passed = CheckPointPassed();
    MoveTransform(progress, dt);
    if (passed && onPointReached) onPointReached(lastPointIndex, path_->GetEventsAt(lastPointIndex));
    if (progress >= 1.0f && !curve_->closed()) Finish();
}

void PathCtrler::AdvanceSpeed(float dt) {
    if (noLength_) {
        // Nothing to travel: an open path is done, a closed one stands.
        if (!curve_->closed()) progress = 1.0f;
        return;
    }
    progress += speed * dt * speedNorm;
    if (curve_->closed() && progress >= 1.0f) {
        // Keeps the overshoot: 1.03 becomes 0.03. Index -1 lets point 0 be reported again in the
        // new lap.
        progress -= std::floor(progress);
        lastPointIndex = -1;
    }
}

void PathCtrler::AdvanceTime(float dt) {
    elapsed += dt;
    if (curve_->closed() && elapsed >= totalTime) {
        lastPointIndex = -1;
        // The lap starts again: without this the next frames would count as
        // new laps too, and point 0 would fire on every one of them.
        if (totalTime > 0) elapsed = std::fmod(elapsed, totalTime);
    }
    progress = TimeToProgress();
}

// Each segment takes the same time whatever its length. With timePerPoint 10 and point times 0,
// 0.1, 0.4, 0.7, 1, elapsed 25 falls in segment 2 with 5 left over: 0.4 + 0.3 * 5 / 10 = 0.55. At
// 40 the segment would be 4, past the last one (3), so the result is 1.
float PathCtrler::TimeToProgress() const {
    float e = elapsed;
    if (curve_->closed() && totalTime > 0) {
        e = std::fmod(e, totalTime);
        if (e < 0) e += totalTime;
    }
    if (!(timePerPoint > 0)) return 1.0f;
    const float whole = std::floor(e / timePerPoint);
    const float last = static_cast<float>(pointTimes.size()) - 2.0f;
    if (!(whole >= 0.0f && whole <= last)) return 1.0f;
    const auto i = static_cast<size_t>(whole);
    const float rem = std::fmod(e, timePerPoint);
    return pointTimes[i] + (pointTimes[i + 1] - pointTimes[i]) * rem / timePerPoint;
}

// Steps by one point per call, so a fish that crosses three points in one frame reports them over
// three updates. An empty list stops at the first test.
bool PathCtrler::CheckPointPassed() {
    if (lastPointIndex >= static_cast<std::int32_t>(pointTimes.size()) - 1) return false;
    const std::int32_t next = lastPointIndex + 1;
    if (next < 0 || progress < pointTimes[static_cast<size_t>(next)]) return false;
    lastPointIndex = next;
    return true;
}

void PathCtrler::MoveTransform(float p, float dt) {
    engine::Transform* t = transform();
    if (!t) {
        GameLogger::LogError("PathCtrler MoveTrans m_trans is null");
        return;
    }
    progress = p;
    Vector3 pos = curve_->GetPoint(p);
    // A half turn about the centre: with centre x 5, x 8 becomes 2. lastPosition_ holds turned
    // positions too, so the direction below needs no extra step.
    if (mirrored) pos = Vector3(2 * mirrorCentre.x - pos.x, 2 * mirrorCentre.y - pos.y, pos.z);
    const Vector3 dir = pos - lastPosition_;
    // A zero step has no direction to look along, so the rotation stays.
    if (dir != Vector3::zero) {
        Quaternion look;
        if (path_->hasRotations == 1) {
            const auto& rotations = path_->rotations();
            engine::Transform* m = model();
            if (m && rotations && !rotations->empty()) {
                const auto last = static_cast<std::int32_t>(rotations->size()) - 1;
                // Before the first point the first rotation is used, and past the end of the list
                // the last one.
                const std::int32_t k =
                    lastPointIndex < 0 ? 0 : (lastPointIndex > last ? last : lastPointIndex);
                m->SetLocalRotation(
                    Quaternion::Slerp(m->localRotation(), (*rotations)[static_cast<size_t>(k)], dt / 0.3f));
            }
            look = Quaternion::LookRotation(dir, pathUp);
        } else {
            look = Quaternion::LookRotation(dir, path_->sideLooking == 1 ? Vector3::up : pathUp);
        }
        rotation_ = Quaternion::Slerp(t->localRotation(), look, speed * dt * 250.0f);
        t->SetLocalRotation(rotation_);
    }
    lastPosition_ = pos;
    t->SetLocalPosition(pos);
    if (onProgress) onProgress(progress);
}

}  // namespace client
