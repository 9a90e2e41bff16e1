#include "engine/render/ParticleSystem.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      startSize(other.startSize),
      startSpeed(other.startSpeed),
      startLifetime(other.startLifetime),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake) {}

template <class F>
void ParticleSystem::Each(bool withChildren, F f) {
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
        if (!p.playing_) return;
        p.playing_ = false;
        p.remaining_ = p.startLifetime;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    Each(withChildren, [](ParticleSystem& p) { p.remaining_ = 0.0f; });
}

bool ParticleSystem::IsAlive() const {
    return playing_ || remaining_ > 0.0f;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    remaining_ = 0.0f;
    time_ = 0.0f;
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (playing_) {
        time_ += dt;
        if (time_ + 1e-6f >= duration) {
            if (loop && duration > 0) {
                time_ = std::fmod(time_, duration);
            } else {
                time_ = duration;
                playing_ = false;
                remaining_ = startLifetime;
            }
        }
    } else if (remaining_ > 0.0f) {
        remaining_ -= dt;
        if (remaining_ < 1e-6f) remaining_ = 0.0f;
    }
}

}  // namespace engine
