#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace client {

class RavoEffPool;

// One coin burst: one particle per coin, shown one after another (0.15 s
// apart), hovering around the burst's origin while the speed curve is low,
// then homing in on `aimpos`; the first three coins to land play "SFX_A"
// there. onCoinMoveEnd runs once per burst, when the last coin has landed,
// or when the burst is switched off before that. Template type name
// "RavoCoinParticle".
class RavoCoinParticle : public engine::Behaviour {
public:
    static constexpr float kCoinDelay = 0.15f;
    static constexpr const char* kArrivalEffect = "SFX_A";

    struct CoinState {
        float delay = 0;
        float age = 0;
        bool firstHover = true;
        float startSize = 0;
        engine::Vector3 pos;
        bool shown = false;
        bool arrived = false;
        std::int32_t index = 0;
    };

    RavoCoinParticle() = default;
    RavoCoinParticle(const RavoCoinParticle& other);
    static void RegisterType();

    std::function<void(engine::SceneObject*)> onCoinMoveEnd;
    engine::Ref<engine::ParticleSystem> m_particleSys;
    std::int32_t coinnumber = 10;
    engine::Vector3 aimpos;
    bool isTopSeat = false;
    float startlife = 1;
    float globalspeed = 1;
    engine::AnimationCurve globalspeedcurve;
    engine::AnimationCurve pingpongcurve;
    engine::AnimationCurve pingpongspeedcurve;
    engine::Vector3 cubesize{1, 1, 1};
    float ptsize = 1;
    engine::Ref<RavoEffPool> LEP;
    float time_interval = 0;
    float m_drift = 1.5f;
    bool m_moveRotate = true;

    // Starts (or restarts) a burst with the current field values.
    void StartFly();
    // Activates the burst, then StartFly.
    void Play();

    bool flying() const { return flying_; }
    float faceAngle() const { return faceAngle_; }
    const std::vector<CoinState>& coinStates() const { return coinStates_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Hover(CoinState& c, engine::ParticleSystem::Particle& p);
    void Finish();
    engine::Vector3 ScreenOf(const engine::Vector3& world) const;

    engine::Vector3 offset_;
    std::vector<engine::ParticleSystem::Particle> particles_;
    std::vector<CoinState> coinStates_;
    std::int32_t arrivedCount_ = 0;
    engine::Vector3 startToAim_;
    engine::Vector3 aimScreenPos_;
    std::int32_t flyCount_ = 0;
    float faceAngle_ = 0;
    bool flying_ = false;
};

}  // namespace client
