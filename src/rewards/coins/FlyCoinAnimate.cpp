/*
 * Moves one coin through a pop-up near its spawn point and then a flight to its target. StartCoin
 * stores the callbacks and has BuildKeys lay out timed positions; Update then advances the current
 * phase. When the pop-up is over, BeginFlight waits out the delay, builds the path and has
 * SetFlightPath derive the duration from length and speed. Arrive puts the coin on the target,
 * goes idle and reports. The pop-up sets local positions, the flight world positions.
 */
#include "rewards/coins/FlyCoinAnimate.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "fish/paths/CurveSpline.h"
#include "foundation/log/GameLogger.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "ui/lists/UISpriteAnimation.h"

namespace client {

namespace {
// Length samples per segment of a coin's curve.
constexpr int kCurveSamples = 5;
const engine::Vector3 kUp(0, 1, 0);

engine::Vector3 EaseVec(CoinEase ease, const engine::Vector3& a, const engine::Vector3& b, float u) {
    return {ease(a.x, b.x, u), ease(a.y, b.y, u), ease(a.z, b.z, u)};
}
}  // namespace

FlyCoinAnimate::FlyCoinAnimate() = default;
FlyCoinAnimate::~FlyCoinAnimate() = default;

// A copy starts idle, with its own curve.
FlyCoinAnimate::FlyCoinAnimate(const FlyCoinAnimate& other)
    : engine::Behaviour(other), mScale_(other.mScale_) {}

void FlyCoinAnimate::Awake() {
    sprite_ = engine::Ref<UISpriteAnimation>(sceneObject()->GetComponentInChildren<UISpriteAnimation>(true));
    if (UISpriteAnimation* s = sprite_.Get()) s->ResetToBeginning();
    phase_ = Idle;
}

void FlyCoinAnimate::OnDestroy() {
    StopAllRoutines();
    // Lets go of whatever the arrival callback has captured.
    onArrived_ = nullptr;
}

UISpriteAnimation* FlyCoinAnimate::GetSpriteAnimation() const {
    return sprite_.Get();
}

void FlyCoinAnimate::StartCoin(std::int32_t popupType, CoinAnimCallback onFlyStart,
                               CoinAnimCallback onArrived, bool curved, engine::Value userData,
                               float coinSize, const engine::Vector3& spawn, const engine::Vector3& offset,
                               const engine::Vector3& target, float scaleFactor) {
    popupType_ = popupType;
    target_ = target;
    userData_ = std::move(userData);
    onFlyStart_ = std::move(onFlyStart);
    onArrived_ = std::move(onArrived);
    curved_ = curved;
    engine::Transform& t = transform();
    const engine::Vector3 p = spawn + offset;
    t.SetLocalPosition(p);
    if (UISpriteAnimation* s = sprite_.Get()) s->SetFrameIndex(0);
    // The coin starts invisible, and StepPopup grows it to full size.
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    wait_ = 0;
    // Must be set before BuildKeys, which takes it as the size to grow to. A coin of the default
    // size ends up at exactly scaleFactor.
    mScale_ = coinSize * scaleFactor / FlyCoinConfig::kDefaultCoinSize;
    phase_ = Popup;
    BuildKeys(popupType, p, spawn);
    t.SetLocalEulerAngles(engine::Vector3(0, 0, FlyCoinConfig::instance().popupAngle()));
}

// Lays the keys again with a new scale and clears the wait; phase, target and callbacks stay as
// they were.
void FlyCoinAnimate::Restart(std::int32_t popupType, const engine::Vector3& start,
                             const engine::Vector3& spawn, float scale) {
    mScale_ = scale;
    wait_ = 0;
    BuildKeys(popupType, start, spawn);
}

// Keys and times run in parallel, and eases_[k] shapes the move from key k to key k + 1, so a list
// with keys needs one ease fewer than keys. A type not handled below leaves the lists empty, and
// the coin then only grows.
void FlyCoinAnimate::BuildKeys(std::int32_t type, const engine::Vector3& p, const engine::Vector3& spawn) {
    const FlyCoinConfig& cfg = FlyCoinConfig::instance();
    const float h1 = static_cast<float>(cfg.popupHight_1());
    const float h2 = static_cast<float>(cfg.popupHight_2());
    const float t1 = cfg.popupTime_1();
    const float t2 = cfg.popupTime_2();
    keyPos_.clear();
    keyTimes_.clear();
    eases_.clear();
    auto key = [&](const engine::Vector3& at, float time) {
        keyPos_.push_back(at);
        keyTimes_.push_back(time);
    };
    // Two hops, up and back to p. With t1 = 0.2 and t2 = 0.1 the keys lie at 0, 0.2, 0.4, 0.5 and
    // 0.6.
    if (type == 0) {
        key(p, 0);
        key(p + kUp * h1, t1);
        key(p, 2 * t1);
        key(p + kUp * h2, 2 * t1 + t2);
        key(p, 2 * t1 + 2 * t2);
        eases_ = {CoinEases::EaseOutCubic, CoinEases::EaseInCubic, CoinEases::EaseOutCubic,
                  CoinEases::EaseInCubic};
    } else if (type == 1) {
        key(p, 0);
        float h = h1, half = t1, time = 0;
        for (std::int32_t i = 1; i <= cfg.popupNum(); ++i) {
            if (i >= 2) {
                // From the second bounce on, height and time shrink by their factors: 100 with a
                // factor of 0.5 gives 100, 50, 25.
                h *= cfg.popupHightFac();
                half *= cfg.popupTimeFac();
            }
            key(p + kUp * h, time += half);
            key(p, time += half);
            eases_.push_back(CoinEases::EaseOutCubic);
            eases_.push_back(CoinEases::EaseInCubic);
        }
    } else if (type == -1) {
        key(p, 0);
        // Slides straight from the offset position back to the spawn point, with no hop.
        key(spawn, 3 * t1);
        eases_.push_back(CoinEases::Linear);
    }
    scaleFrom_ = 0;
    scaleTo_ = mScale_;
    elapsed_ = 0;
    segment_ = 0;
    keyEnd_ = keyTimes_.empty() ? 0 : keyTimes_.back();
    scaleTime_ = cfg.popupScaleTime();
    // Growth and movement run side by side, and the pop-up lasts as long as the longer one.
    popupEnd_ = std::max(scaleTime_, keyEnd_);
}

void FlyCoinAnimate::Update() {
    const float dt = engine::Time::deltaTime();
    if (phase_ == Popup)
        StepPopup(dt);
    else if (phase_ == Flight)
        StepFlight(dt);
}

void FlyCoinAnimate::StepPopup(float dt) {
    engine::Transform& t = transform();
    // Read before the time advances, so the step that passes scaleTime_ sets the exact full size
    // once and later steps leave the scale alone.
    const bool growing = elapsed_ <= scaleTime_;
    elapsed_ += dt;
    if (elapsed_ <= scaleTime_) {
        mScale_ = scaleFrom_ + (elapsed_ / scaleTime_) * (scaleTo_ - scaleFrom_);
        t.SetLocalScale(engine::Vector3(mScale_, mScale_, mScale_));
    } else if (growing) {
        mScale_ = scaleTo_;
        t.SetLocalScale(engine::Vector3(mScale_, mScale_, mScale_));
    }
    if (!keyTimes_.empty()) {
        if (elapsed_ < keyEnd_) {
            while (segment_ < keyTimes_.size() && elapsed_ >= keyTimes_[segment_]) ++segment_;
            // The first key lies at time 0, so the loop has moved segment_ to at least 1 and k
            // cannot wrap. The time lies between keys k and k + 1: with keys at 0, 0.2 and 0.4, a
            // time of 0.3 gives k = 1 and u = 0.5.
            const size_t k = segment_ - 1;
            const float u = (elapsed_ - keyTimes_[k]) / (keyTimes_[k + 1] - keyTimes_[k]);
            t.SetLocalPosition(EaseVec(eases_[k], keyPos_[k], keyPos_[k + 1], u));
        } else if (segment_ <= keyTimes_.size()) {
            // The last step lands on the last key.
            segment_ = keyTimes_.size() + 1;
            // The raised segment_ keeps later steps from setting the position again while the coin
            // waits to fly.
            t.SetLocalPosition(keyPos_.back());
        }
    }
    // Reached again on each step until BeginFlight changes the phase.
    if (elapsed_ >= popupEnd_) BeginFlight(dt);
}

void FlyCoinAnimate::BeginFlight(float dt) {
    const FlyCoinConfig& cfg = FlyCoinConfig::instance();
    wait_ += dt;
    // The wait adds up over several calls; type -1 flies without waiting.
    if (popupType_ != -1 && wait_ < cfg.delayPath()) return;
    // Runs before the position is read below, so a move made in the callback shifts the start of
    // the path.
    if (onFlyStart_) onFlyStart_(this, userData_);
    float angle = cfg.flyAngleSmall();
    if (cfg.flyAngleToggle()) angle = engine::Random::Range(cfg.flyAngleSmall(), cfg.flyAngleBig());
    engine::Transform& t = transform();
    t.SetLocalEulerAngles(engine::Vector3(0, 0, angle));
    const engine::Vector3 c = t.position();
    path_.clear();
    path_.push_back(c);
    if (popupType_ == -1) {
        curved_ = false;
    } else if (curved_) {
        const float r = engine::Random::Range(0.1f, 0.21f);
        // The middle point lies 15% along in x and, in y, a little away from the target. From (0,
        // 0) to (100, 200) with r = 0.1 it is (15, -20), so the coin swings back before it flies
        // on.
        path_.emplace_back(c.x + (target_.x - c.x) * 0.15f, c.y + (c.y - target_.y) * r, c.z);
    }
    path_.push_back(target_);
    float speed = cfg.flySpeed();
    if (popupType_ == -1) speed *= 1.2f;
    // Set before SetFlightPath, which may call Arrive at once; the other order would overwrite the
    // idle phase, or that of a coin restarted by the callback.
    phase_ = Flight;
    SetFlightPath(speed, cfg.flyEndScaleFac());
}

void FlyCoinAnimate::SetFlightPath(float speed, float endFactor) {
    if (path_.size() < 2) {
        GameLogger::LogError("flyCoinMoveActionPos:Play  pos.Length < 2");
        return;
    }
    float length = 0;
    if (path_.size() == 2) {
        length = engine::Vector3::Distance(path_[0], path_[1]);
    } else {
        // Built on the first curved flight and reused for later ones.
        if (!curve_) curve_ = std::make_unique<CurveSpline>(kCurveSamples);
        curve_->SetPoints(path_);
        length = curve_->totalLength();
    }
    elapsed_ = 0;
    segment_ = 0;
    // The flight scales from the size reached in the pop-up. StepFlight leaves mScale_ alone, so
    // this start value holds throughout.
    scaleFrom_ = mScale_;
    scaleTo_ = mScale_ * endFactor;
    FlyCoinConfig& cfg = FlyCoinConfig::instance();
    const FlyCoinConfigItem* row = cfg.GetCurrentRow();
    // A current table row decides through its own check; without one the speed just has to be
    // positive.
    const bool speedOk = row ? cfg.CheckFlySpeed(*row) : speed > 0;
    // A path of no length, or no usable speed, arrives at once.
    if (!(length > 0) || !speedOk || !(speed > 0)) {
        duration_ = 0;
        rate_ = 0;
        Arrive();
        return;
    }
    // A length of 600 at speed 300 gives a duration of 2 and a rate of 0.5, so after 1 second the
    // coin is halfway.
    duration_ = length / speed;
    rate_ = speed / length;
}

void FlyCoinAnimate::StepFlight(float dt) {
    elapsed_ += dt;
    // Clamped so that a long frame cannot carry the coin past its target.
    const float t = std::clamp(elapsed_ * rate_, 0.0f, 1.0f);
    engine::Transform& tr = transform();
    // curve_ may be left from an earlier flight, so curved_ has to agree before it is used.
    if (curved_ && curve_)
        tr.SetPosition(curve_->GetPoint(t));
    else
        tr.SetPosition(path_.front() + (path_.back() - path_.front()) * t);
    const float s = scaleFrom_ + t * (scaleTo_ - scaleFrom_);
    tr.SetLocalScale(engine::Vector3(s, s, s));
    if (elapsed_ >= duration_) Arrive();
}

void FlyCoinAnimate::Arrive() {
    engine::Transform& tr = transform();
    // Sets the exact end values, also for a flight that never took a step.
    tr.SetPosition(path_.back());
    tr.SetLocalScale(engine::Vector3(scaleTo_, scaleTo_, scaleTo_));
    phase_ = Idle;
    // A coin whose scene object is about to be destroyed does not report its arrival.
    if (onArrived_ && !sceneObject()->isDestroyPending()) {
        // The callback may start this coin again.
        CoinAnimCallback cb = onArrived_;
        cb(this, userData_);
    }
}

std::vector<engine::Vector3> FlyCoinAnimate::BuildArcPath(const engine::Vector3& start,
                                                          const engine::Vector3& end) {
    // Takes a point at the given fraction of the straight line and shifts it at random by up to 50
    // in x and y; z stays on the line.
    auto between = [&](float f) {
        engine::Vector3 p = start + (end - start) * f;
        return p +
               engine::Vector3(engine::Random::Range(-50.0f, 50.0f), engine::Random::Range(-50.0f, 50.0f), 0);
    };
    // From x = 0 to x = 300 the inner points lie around 100 and 200. The list has five points,
    // with the end in it twice.
    return {start, between(1.0f / 3), between(2.0f / 3), end, end};
}

void FlyCoinAnimate::RegisterType() {
    engine::ComponentRegistry::Register<FlyCoinAnimate>("FlyCoinAnimate");
}

}  // namespace client
