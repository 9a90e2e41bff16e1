/*
 * Runs two independent things: an emission clock, which creates no particles, and a list of
 * particles filled by Emit or SetParticles, which Update moves and expires. The clock counts up in
 * time_ while playing and down in remaining_ once emission has ended. IsAlive combines both.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Playback state and particles keep their defaults. A new setting must be added to this list too,
// or copies lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      startSize(other.startSize),
      startSpeed(other.startSpeed),
      startLifetime(other.startLifetime),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      maxParticles(other.maxParticles) {}

void ParticleSystem::Emit(std::int32_t count) {
    const Vector3 origin = sceneObject() ? transform().position() : Vector3();
    // The limit counts particles already alive: with 998 alive and a maximum of 1000, Emit(5) adds
    // 2. A negative count adds none.
    for (std::int32_t i = 0; i < count && particleCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        p.velocity = Random::onUnitSphere() * startSpeed;
        p.startSize = startSize;
        p.startLifetime = p.remainingLifetime = startLifetime;
        particles_.push_back(p);
    }
}

std::int32_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<std::int32_t>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> in, std::int32_t count) {
    // Negative numbers are raised to 0 before the cast; -1 as a size_t would be huge and lift the
    // limit.
    const size_t n = std::min(
        {in.size(), static_cast<size_t>(std::max(count, 0)), static_cast<size_t>(std::max(maxParticles, 0))});
    particles_.assign(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n));
}

template <class F>
void ParticleSystem::Each(bool withChildren, F f) {
    // Without an object there is no hierarchy to search, so the system acts on itself alone.
    if (!withChildren || !sceneObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        if (p.playing_) return;
        p.playing_ = true;
        p.time_ = 0.0f;
        p.remaining_ = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        // A repeated Stop must not refill the countdown, or the system would stay alive longer
        // with each call.
        if (!p.playing_) return;
        p.playing_ = false;
        p.remaining_ = p.startLifetime;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) {
        p.remaining_ = 0.0f;
        p.particles_.clear();
    });
}

bool ParticleSystem::IsAlive() const {
    return playing_ || remaining_ > 0.0f || !particles_.empty();
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    remaining_ = 0.0f;
    time_ = 0.0f;
    particles_.clear();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (!particles_.empty()) {
        for (Particle& p : particles_) {
            p.remainingLifetime -= dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    }
    if (playing_) {
        time_ += dt;
        if (time_ + 1e-6f >= duration) {
            if (loop && duration > 0) {
                // The overshoot carries into the next cycle: with a duration of 5, a time of 5.02
                // becomes 0.02.
                time_ = std::fmod(time_, duration);
            } else {
                time_ = duration;
                playing_ = false;
                remaining_ = startLifetime;
            }
        }
    } else if (remaining_ > 0.0f) {
        // Skipped in the frame that ends the emission, so the countdown starts with the next
        // Update.
        remaining_ -= dt;
        if (remaining_ < 1e-6f) remaining_ = 0.0f;
    }
}

}  // namespace engine
