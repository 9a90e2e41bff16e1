#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A particle system's start values (constants) and its playback, simulated
// in scaled game time; no particle is made or drawn. Template type name
// "ParticleSystem"; fields as named here.
//
// Playback: Play starts emitting from time 0 (a system already playing goes
// on); a system that does not loop stops emitting after `duration` seconds.
// What it emitted stays alive `startLifetime` seconds longer (IsAlive) unless
// cleared. Stop ends the emission at once; Clear removes what was emitted.
// Particles made by Emit are simulated one by one while the component
// updates: they move by their velocity (world space) and are removed when
// their remaining lifetime runs out; Get/SetParticles read and replace them.
// With `playOnAwake` the system plays whenever its object becomes active;
// deactivating the object stops and clears it. The withChildren forms act on
// the systems of the object's descendants too.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    // A copy starts stopped.
    ParticleSystem(const ParticleSystem& other);

    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 5.0f;  // seconds
    float duration = 5.0f;       // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    // The most particles alive at once; Emit makes no more.
    std::int32_t maxParticles = 1000;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startSize = 1.0f;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float rotation = 0.0f;  // degrees about z
    };

    // Up to `count` particles at the object's position, each moving at
    // startSpeed in a random direction, with the start size and lifetime.
    void Emit(std::int32_t count);
    std::int32_t particleCount() const { return static_cast<std::int32_t>(particles_.size()); }
    // Copies the first particles into the buffer; the number copied.
    std::int32_t GetParticles(std::span<Particle> out) const;
    // The particles become the first `count` of the buffer (at most maxParticles).
    void SetParticles(std::span<const Particle> in, std::int32_t count);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting: between Play and Stop, within `duration` unless looping.
    bool isPlaying() const { return playing_; }
    // Emitting, or something emitted is still alive.
    bool IsAlive() const;
    // Seconds since Play (within the cycle when looping).
    float time() const { return time_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <class F>
    void Each(bool withChildren, F f);
    bool playing_ = false;
    float time_ = 0.0f;
    // Seconds left for what was emitted, once the emission has stopped.
    float remaining_ = 0.0f;
    std::vector<Particle> particles_;
};

}  // namespace engine
