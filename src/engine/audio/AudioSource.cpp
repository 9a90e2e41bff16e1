/*
 * Keeps a source's play state and position and passes the changes callers make to the current
 * backend. Play, Pause, UnPause and Stop switch the state before they call the backend; LateUpdate
 * then has it advance a playing source, and the backend answers through SetPlaybackTime and
 * ReachEnd.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/ComponentFields.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    float v = std::clamp(volume, 0.0f, 1.0f);
    // clamp lets NaN through, and as NaN equals nothing it would pass the next test on each call.
    if (!(v == v)) v = 0.0f;  // NaN
    if (v == volume_) return;
    volume_ = v;
    AudioBackend::Current().OnVolume(*this);
}

// Starts again at 0 from any state, paused included; UnPause keeps the position.
void AudioSource::Play() {
    if (!clip) return;
    state_ = State::Playing;
    time_ = 0.0f;
    playFrame_ = Time::frameCount();
    AudioBackend::Current().OnPlay(*this);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    AudioBackend::Current().OnPause(*this);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    playFrame_ = Time::frameCount();
    AudioBackend::Current().OnUnPause(*this);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0.0f;
    AudioBackend::Current().OnStop(*this);
}

// Unlike Stop it sends no OnStop, as the backend is the caller.
void AudioSource::ReachEnd() {
    state_ = State::Stopped;
    time_ = 0.0f;
}

void AudioSource::OnEnable() {
    // Applies on each enabling, not just the first.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    // A source started or resumed during this frame counts from the next one.
    if (state_ != State::Playing || playFrame_ == Time::frameCount()) return;
    AudioBackend::Current().Advance(*this, Time::unscaledDeltaTime());
}

void AudioSource::RegisterType() {
    ComponentRegistry::Register<AudioSource>("AudioSource", [](FieldList<AudioSource>& f) {
        f.Field("loop", &AudioSource::loop)
            .Field("volume", &AudioSource::volume_)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    });
}

}  // namespace engine
