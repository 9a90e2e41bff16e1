#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/math/Vector3.h"

namespace client {

class CurveSpline;
class UISpriteAnimation;

// The coin eases: (from, to, t) -> value.
using CoinEase = float (*)(float from, float to, float t);
struct CoinEases {
    static float Linear(float from, float to, float t) { return from + (to - from) * t; }
    static float EaseOutCubic(float from, float to, float t) {
        const float u = t - 1;
        return from + (to - from) * (u * u * u + 1);
    }
    static float EaseInCubic(float from, float to, float t) { return from + (to - from) * t * t * t; }
};

// One sprite coin's life: a pop-up near the dead fish (it grows from nothing
// while it bounces or slides back along keyframes), a rest, then a flight to
// the seat's coin icon on a straight line or a three-point curve, its scale
// eased towards the row's end factor. The timing comes from the current row
// of the fly-coin table. Template type name "FlyCoinAnimate".
class FlyCoinAnimate : public engine::Behaviour {
public:
    using CoinAnimCallback = std::function<void(FlyCoinAnimate*, const engine::Value&)>;
    enum Phase : std::int32_t { Idle = 0, Popup = 1, Flight = 2 };

    FlyCoinAnimate();
    FlyCoinAnimate(const FlyCoinAnimate& other);
    ~FlyCoinAnimate() override;
    static void RegisterType();

    // Starts a coin at spawn + offset (local), flying to `target` (world).
    void StartCoin(std::int32_t popupType, CoinAnimCallback onFlyStart, CoinAnimCallback onArrived,
                   bool curved, engine::Value userData, float coinSize, const engine::Vector3& spawn,
                   const engine::Vector3& offset, const engine::Vector3& target, float scaleFactor);
    void Restart(std::int32_t popupType, const engine::Vector3& start, const engine::Vector3& spawn,
                 float scale);
    UISpriteAnimation* GetSpriteAnimation() const;

    // A path [start, two points between with random offsets, end, end].
    static std::vector<engine::Vector3> BuildArcPath(const engine::Vector3& start,
                                                     const engine::Vector3& end);

    std::int32_t phase() const { return phase_; }
    float mScale() const { return mScale_; }
    const std::vector<engine::Vector3>& keyPositions() const { return keyPos_; }
    const std::vector<float>& keyTimes() const { return keyTimes_; }
    const std::vector<engine::Vector3>& flightPath() const { return path_; }
    float flightDuration() const { return duration_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildKeys(std::int32_t type, const engine::Vector3& p, const engine::Vector3& spawn);
    void StepPopup(float dt);
    void BeginFlight(float dt);
    void SetFlightPath(float speed, float endFactor);
    void StepFlight(float dt);
    void Arrive();

    engine::Ref<UISpriteAnimation> sprite_;
    engine::Value userData_;
    CoinAnimCallback onFlyStart_;
    CoinAnimCallback onArrived_;
    std::int32_t phase_ = Idle;
    float elapsed_ = 0;
    size_t segment_ = 0;
    std::vector<engine::Vector3> keyPos_;
    std::vector<float> keyTimes_;
    std::vector<CoinEase> eases_;
    float keyEnd_ = 0;
    float scaleTime_ = 0;
    float popupEnd_ = 0;
    float scaleFrom_ = 0;
    float scaleTo_ = 0;
    float mScale_ = 1;
    float wait_ = 0;
    std::vector<engine::Vector3> path_;
    std::unique_ptr<CurveSpline> curve_;
    float duration_ = 0;
    float rate_ = 0;
    bool curved_ = false;
    std::int32_t popupType_ = 0;
    engine::Vector3 target_;
};

}  // namespace client
