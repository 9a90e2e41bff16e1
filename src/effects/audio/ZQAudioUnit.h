#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace client::ZQSystem {

enum class ZQAudioType { Sound = 0, Music = 1 };

// One playback channel: an audio source on its own object, the clip it was
// given last, its own volume factor (baseVolume, changed by fades) and the
// one fade that may run on it. Its source plays at baseVolume times the
// category volume of ZQAudioVolumeMgr.
//
// Fades take 51 steps, one every 0.01 s: a fade-in sets baseVolume to
// 0.00, 0.02, ... 1.00; a fade-out from the current baseVolume down to 0 in
// the same steps (1.00, 0.98, ... 0.00 from full), then stops or pauses the
// source. Any play, stop or pause ends a fade that was running, so an old
// fade-out can never stop or pause a newer clip; a play without a fade-in
// restores baseVolume to 1.
class ZQAudioUnit : public engine::Behaviour {
public:
    static constexpr int kFadeSteps = 50;
    static constexpr float kFadeStepSeconds = 0.01f;
    // The random nudge's draw, 0..99 (engine::Random unless replaced).
    static std::function<int()> s_randomDraw;

    void Play(std::shared_ptr<engine::AudioClip> clip, bool loop, bool fadeIn, bool randomVolume);
    void Stop(bool fade);
    void Pause(bool fade);
    bool IsPlaying() const;
    // Fades baseVolume from its current value to 0, then runs the action.
    engine::RoutineHandle FadeOut(std::function<void()> endAction);

    ZQAudioType audioType() const { return audioType_; }
    void SetAudioType(ZQAudioType type) { audioType_ = type; }
    const std::shared_ptr<engine::AudioClip>& GetCurrentClip() const { return currentClip_; }
    float GetBaseVolume() const { return baseVolume_; }
    void SetBaseVolume(float value);
    // Source volume = baseVolume x the category's volume.
    void ApplyVolume();
    bool IsFading() const { return fadeRoutine_.IsRunning(); }
    engine::AudioSource* source() const { return source_.Get(); }

protected:
    void Awake() override;

private:
    void StopFade();
    void RandomNudge();
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine(float from, std::function<void()> endAction);

    engine::Ref<engine::AudioSource> source_;
    std::shared_ptr<engine::AudioClip> currentClip_;
    engine::RoutineHandle fadeRoutine_;
    ZQAudioType audioType_ = ZQAudioType::Sound;
    float baseVolume_ = 1.0f;
};

}  // namespace client::ZQSystem
