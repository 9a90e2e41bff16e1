/*
 * Flies a burst of coins from this object's position to aimpos by rewriting the engine's particle
 * array every frame. StartFly emits the coins, hides them and records one CoinState per particle;
 * Update then takes each coin through waiting, hovering, homing and landing and writes the array
 * back. State and particle are matched by index, so both vectors have to keep the same order
 * during a flight. flying_ guards the end: Finish clears it, whether the last coin landed, nothing
 * was emitted or the object was disabled in flight.
 */
#include "effects/scene/RavoCoinParticle.h"

#include <cmath>

#include "effects/scene/RavoEffPool.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/util/GlobalObjs.h"

namespace client {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kHomingSpeed = 0.3f;
constexpr float kArrivedSqr = 0.1f;
constexpr int kCoinsWithEffect = 3;
}  // namespace

// Copies the configured fields only. The end callback, the particle and coin vectors and the
// flight state keep their defaults, so a copy made in mid-flight is not flying and reports to
// nobody.
RavoCoinParticle::RavoCoinParticle(const RavoCoinParticle& o)
    : engine::Behaviour(o),
      m_particleSys(o.m_particleSys),
      coinnumber(o.coinnumber),
      aimpos(o.aimpos),
      isTopSeat(o.isTopSeat),
      startlife(o.startlife),
      globalspeed(o.globalspeed),
      globalspeedcurve(o.globalspeedcurve),
      pingpongcurve(o.pingpongcurve),
      pingpongspeedcurve(o.pingpongspeedcurve),
      cubesize(o.cubesize),
      ptsize(o.ptsize),
      LEP(o.LEP),
      time_interval(o.time_interval),
      m_drift(o.m_drift),
      m_moveRotate(o.m_moveRotate) {}

// Without a main camera the world position stands in for the screen position, so face angles then
// come from world x and y.
engine::Vector3 RavoCoinParticle::ScreenOf(const engine::Vector3& world) const {
    const engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    return cam ? cam->WorldToScreenPoint(world) : world;
}

void RavoCoinParticle::Awake() {
    // One effect is parked ahead for each coin that will play one on landing.
    if (RavoEffPool* pool = LEP.Get())
        for (int i = 0; i < kCoinsWithEffect; ++i) pool->Preload(kArrivalEffect, aimpos);
    if (!m_particleSys) m_particleSys = sceneObject()->GetComponent<engine::ParticleSystem>();
    if (engine::ParticleSystem* ps = m_particleSys.Get()) {
        ps->maxParticles = coinnumber;
        ps->Emit(coinnumber);
        if (particles_.size() < static_cast<size_t>(ps->maxParticles))
            particles_.resize(static_cast<size_t>(ps->maxParticles));
    }
}

void RavoCoinParticle::Play() {
    sceneObject()->SetActive(true);
    StartFly();
}

void RavoCoinParticle::StartFly() {
    arrivedCount_ = 0;
    // Kept fixed for the whole flight: Update compares each coin's remaining way with this
    // direction to notice that it has passed the target.
    startToAim_ = aimpos - transform().position();
    aimScreenPos_ = ScreenOf(aimpos);
    engine::ParticleSystem* ps = m_particleSys.Get();
    if (!ps) ps = sceneObject()->GetComponent<engine::ParticleSystem>();
    auto* renderer = sceneObject()->GetComponent<engine::ParticleSystemRenderer>();
    // Hidden while the fresh particles still have their full size; shown again once the zero sizes
    // are written back.
    if (renderer) renderer->SetEnabled(false);
    // The clamp matters for a negative coinnumber, which would turn into a huge size_t.
    coinStates_.assign(static_cast<size_t>(std::max(coinnumber, 0)), CoinState{});
    flyCount_ = 0;
    if (ps) {
        ps->Clear(false);
        ps->startLifetime = startlife;
        ps->maxParticles = coinnumber;
        ps->Emit(coinnumber);
        // The count the system really holds, not the one requested, decides how many landings end
        // the burst.
        flyCount_ = ps->particleCount();
        particles_.resize(static_cast<size_t>(std::max(ps->maxParticles, 0)));
        ps->Play(false);
        ps->GetParticles(particles_);
        for (std::int32_t c = 0; c < flyCount_; ++c) {
            CoinState& s = coinStates_[static_cast<size_t>(c)];
            engine::ParticleSystem::Particle& p = particles_[static_cast<size_t>(c)];
            s.index = c;
            s.delay = static_cast<float>(c) * kCoinDelay;
            s.startSize = p.startSize;
            // Waiting must not use up a coin's life: the coin at index 4 waits 4 * 0.15 = 0.6 s,
            // so a life of 1 s becomes 1.6 s.
            p.startLifetime += s.delay;
            p.remainingLifetime += s.delay;
            // Size zero keeps the coin invisible until its delay has run out; the real size waits
            // in the CoinState.
            p.startSize = 0;
        }
        ps->SetParticles(particles_, flyCount_);
    }
    flying_ = true;
    if (renderer) renderer->SetEnabled(true);
    // A burst of no coins has nothing to wait for.
    if (flyCount_ == 0) Finish();
}

void RavoCoinParticle::Hover(CoinState& c, engine::ParticleSystem::Particle& p) {
    // The first call picks a place in a box reaching cubesize to either side of the origin. An
    // axis of zero or less is used as a plain offset, not as a range.
    if (c.firstHover) {
        c.firstHover = false;
        auto axis = [](float s) { return s > 0 ? engine::Random::Range(-s, s) : s; };
        offset_ = engine::Vector3(axis(cubesize.x), axis(cubesize.y), axis(cubesize.z));
        p.position = transform().position() + offset_;
        c.pos = p.position;
    } else {
        // Bobs around the stored c.pos, so the swing never adds up from frame to frame. Its height
        // shrinks with age: at 0.2 s it is sin(1.4) * 1.1, about 1.08; at 1 s the factor is down
        // to 0.3.
        p.position = engine::Vector3(c.pos.x, c.pos.y + std::sin(c.age * 7) * (1.3f - c.age), c.pos.z);
        offset_ = p.position;
    }
}

void RavoCoinParticle::Update() {
    engine::ParticleSystem* ps = m_particleSys.Get();
    if (!flying_ || !ps) return;
    const float dt = engine::Time::deltaTime();
    // Capped at flyCount_, because only that many coins had their state filled in by StartFly.
    const std::int32_t count = std::min(ps->GetParticles(particles_), flyCount_);
    for (std::int32_t b = 0; b < count && flying_; ++b) {
        CoinState& c = coinStates_[static_cast<size_t>(b)];
        if (c.arrived) continue;
        engine::ParticleSystem::Particle& p = particles_[static_cast<size_t>(b)];
        if (c.delay > 0) c.delay -= dt;
        // Tested again after the subtraction, so a coin whose delay ends in this frame already
        // moves in it.
        if (c.delay > 0) {
            p.startSize = 0;
            continue;
        }
        if (!c.shown) {
            c.shown = true;
            p.startSize = c.startSize;
        }
        // Sampled before the age advances, so a coin's first value is the curve at 0.
        const float speed = globalspeedcurve.Evaluate(c.age);
        c.age += dt;
        if (speed <= kHomingSpeed) {
            Hover(c, p);
            continue;
        }
        const engine::Vector3 v = aimpos - p.position;
        // Landed within about 0.32 units (the square root of 0.1), or once the remaining way no
        // longer points along the starting direction. The second test catches a coin whose step
        // jumped over the target.
        if (v.sqrMagnitude() < kArrivedSqr || engine::Vector3::Dot(v, startToAim_) <= 0) {
            if (b < kCoinsWithEffect)
                if (RavoEffPool* pool = LEP.Get()) pool->Spawn(kArrivalEffect, aimpos);
            // Shrunk to a speck instead of removed, which leaves the other coins' indexes alone.
            p.startSize = 0.01f;
            c.arrived = true;
            if (++arrivedCount_ >= flyCount_ && flying_) {
                // Written back before the end is reported: the handler may park or restart the burst.
                ps->SetParticles(particles_, flyCount_);
                arrivedCount_ = 0;
                Finish();
                // A restart from the handler refills both vectors, so c and p must not be touched
                // after Finish.
                return;
            }
        } else {
            const float sign = isTopSeat ? -1.0f : 1.0f;
            const engine::Vector3 dir = v.normalized();
            // Half the particle's own velocity, reversed for the top seat, plus half the pull
            // towards the target. With globalspeed 1 and a frame of 0.02 s the last factor is 1 +
            // 50 * 0.02 = 2.
            p.position += (p.velocity * 0.5f * sign + dir * m_drift * 0.5f) * speed * (globalspeed + 50 * dt);
            const engine::Vector3 s = ScreenOf(p.position);
            const float dx = s.x - aimScreenPos_.x;
            const float dy = s.y - aimScreenPos_.y;
            // The offset runs from the target to the coin. Equal dx and dy of 10 give atan(-1) =
            // -45, plus 90 = 45 degrees; dx -10 with dy 10 gives 45 - 90 = -45.
            if (dx != 0)
                faceAngle_ = std::atan(-dy / dx) * kRadToDeg + (dx < 0 ? -90.0f : 90.0f);
            else if (dy != 0)
                // Straight above or below the seat; at the seat itself the last angle stays.
                faceAngle_ = (dy < 0 ? 90.0f : -90.0f) + 90.0f;
        }
        // One angle serves the whole burst, so a coin landing in this frame takes the one computed
        // last.
        if (m_moveRotate) p.rotation = faceAngle_;
    }
    ps->SetParticles(particles_, flyCount_);
}

void RavoCoinParticle::Finish() {
    // Cleared before the callback or SetActive, since either may disable the object and OnDisable
    // would then end the burst a second time.
    flying_ = false;
    if (onCoinMoveEnd) {
        // Called through a copy, so the handler may replace or clear onCoinMoveEnd while it runs.
        auto cb = onCoinMoveEnd;
        cb(sceneObject());
    } else {
        sceneObject()->SetActive(false);
    }
}

// A burst switched off in flight still ends, so whoever waits on it gets it back.
void RavoCoinParticle::OnDisable() {
    if (flying_) Finish();
}

// onCoinMoveEnd is not a template field; code that wants the end reported has to set it.
void RavoCoinParticle::RegisterType() {
    engine::ComponentRegistry::Register<RavoCoinParticle>(
        "RavoCoinParticle", [](engine::FieldList<RavoCoinParticle>& f) {
            f.Field("m_particleSys", &RavoCoinParticle::m_particleSys)
                .Field("coinnumber", &RavoCoinParticle::coinnumber)
                .Field("aimpos", &RavoCoinParticle::aimpos)
                .Field("isTopSeat", &RavoCoinParticle::isTopSeat)
                .Field("startlife", &RavoCoinParticle::startlife)
                .Field("globalspeed", &RavoCoinParticle::globalspeed)
                .Field("globalspeedcurve", &RavoCoinParticle::globalspeedcurve)
                .Field("pingpongcurve", &RavoCoinParticle::pingpongcurve)
                .Field("pingpongspeedcurve", &RavoCoinParticle::pingpongspeedcurve)
                .Field("cubesize", &RavoCoinParticle::cubesize)
                .Field("ptsize", &RavoCoinParticle::ptsize)
                .Field("LEP", &RavoCoinParticle::LEP)
                .Field("time_interval", &RavoCoinParticle::time_interval)
                .Field("m_drift", &RavoCoinParticle::m_drift)
                .Field("m_moveRotate", &RavoCoinParticle::m_moveRotate);
        });
}

}  // namespace client
