#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays one clip at a time through the audio backend. Play starts the clip
// from its start (or resumes a paused one), Pause holds it where it is, Stop
// ends it and rewinds. The backend advances a playing source by unscaled
// time from the frame after Play, and ends it at the clip's length unless it
// loops. `isPlaying` is false when stopped, paused or finished. Disabling the
// source or deactivating its object stops it. Template type name
// "AudioSource": "loop", "volume", "playOnAwake".
class AudioSource : public Behaviour {
public:
    enum class State { Stopped, Playing, Paused };

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    float volume() const { return volume_; }
    // Clamped to 0..1; the backend hears of every change.
    void SetVolume(float volume);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    State state() const { return state_; }
    // Seconds into the clip.
    float time() const { return time_; }

    // For backends: the play position, and the end of a clip that does not loop.
    void SetPlaybackTime(float seconds) { time_ = seconds; }
    void ReachEnd();

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    int playFrame_ = -1;
};

}  // namespace engine
