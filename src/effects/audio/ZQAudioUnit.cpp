/*
 * Plays one clip at a time on one audio source and handles its fades. The source's volume is the
 * unit's base volume times the sound or music volume, and fades move only the base volume, so a
 * category change during a fade fits in at the next ApplyVolume. At most one fade is tracked in
 * fadeRoutine_; Play, Stop, Pause and FadeOut all end it before they act.
 */
#include "effects/audio/ZQAudioUnit.h"

#include <algorithm>

#include "effects/audio/ZQAudioVolumeMgr.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace client::ZQSystem {

// Held in a replaceable function so that the draw can be fixed; an empty function counts as a draw
// of 0.
std::function<int()> ZQAudioUnit::s_randomDraw = [] { return engine::Random::Range(0, 100); };

void ZQAudioUnit::Awake() {
    engine::SceneObject* go = sceneObject();
    engine::AudioSource* s = go->GetComponent<engine::AudioSource>();
    source_ = s ? s : go->AddComponent<engine::AudioSource>();
}

void ZQAudioUnit::StopFade() {
    if (fadeRoutine_) StopRoutine(fadeRoutine_);
    fadeRoutine_ = {};
}

void ZQAudioUnit::Play(std::shared_ptr<engine::AudioClip> clip, bool loop, bool fadeIn, bool randomVolume) {
    engine::AudioSource* s = source();
    if (!s) return;
    // A fading stop or pause still under way would otherwise go on lowering the volume and then
    // halt the new clip.
    StopFade();
    s->clip = clip;
    currentClip_ = std::move(clip);
    s->loop = loop;
    s->Play();
    if (fadeIn) {
        baseVolume_ = 0.0f;
        ApplyVolume();
        fadeRoutine_ = StartRoutine(FadeInRoutine());
    } else {
        baseVolume_ = 1.0f;
        ApplyVolume();
    }
    // Comes after ApplyVolume, which would overwrite the nudge.
    if (randomVolume) RandomNudge();
}

engine::Routine ZQAudioUnit::FadeInRoutine() {
    // The bound is included, so the last step sets the base volume to exactly 1.
    for (int step = 0; step <= kFadeSteps; ++step) {
        baseVolume_ = static_cast<float>(step) / kFadeSteps;
        ApplyVolume();
        co_await engine::WaitForSeconds(kFadeStepSeconds);
    }
    fadeRoutine_ = {};
}

engine::Routine ZQAudioUnit::FadeOutRoutine(float from, std::function<void()> endAction) {
    for (int step = kFadeSteps; step >= 0; --step) {
        // Scales down from the level at the start: from 0.4 the halfway step gives 0.2, so a fade
        // that cuts into a fade-in makes no jump. The base volume stays 0 afterwards, until Play
        // or SetBaseVolume sets it.
        baseVolume_ = from * static_cast<float>(step) / kFadeSteps;
        ApplyVolume();
        co_await engine::WaitForSeconds(kFadeStepSeconds);
    }
    // Cleared before the end action runs, so that a fade started by that action keeps its handle.
    fadeRoutine_ = {};
    if (endAction) endAction();
}

engine::RoutineHandle ZQAudioUnit::FadeOut(std::function<void()> endAction) {
    StopFade();
    fadeRoutine_ = StartRoutine(FadeOutRoutine(baseVolume_, std::move(endAction)));
    return fadeRoutine_;
}

void ZQAudioUnit::Stop(bool fade) {
    if (fade) {
        FadeOut([this] {
            if (auto* s = source()) s->Stop();
        });
        return;
    }
    StopFade();
    if (auto* s = source()) s->Stop();
}

void ZQAudioUnit::Pause(bool fade) {
    // The source keeps playing during the fade, so IsPlaying does not turn false at once.
    if (fade) {
        FadeOut([this] {
            if (auto* s = source()) s->Pause();
        });
        return;
    }
    StopFade();
    if (auto* s = source()) s->Pause();
}

bool ZQAudioUnit::IsPlaying() const {
    engine::AudioSource* s = source();
    return s && s->isPlaying();
}

void ZQAudioUnit::SetBaseVolume(float value) {
    baseVolume_ = value;
    ApplyVolume();
}

void ZQAudioUnit::ApplyVolume() {
    engine::AudioSource* s = source();
    if (!s) return;
    auto& volumes = ZQAudioVolumeMgr::instance();
    s->SetVolume(baseVolume_ * (audioType_ == ZQAudioType::Sound ? volumes.soundVol() : volumes.musicVol()));
}

// Up or down by 0.03 at random (51 chances in 100 for down), within 0.3 of
// what the volumes ask for; only the source's volume changes, so the next
// ApplyVolume undoes it.
void ZQAudioUnit::RandomNudge() {
    engine::AudioSource* s = source();
    const float soundVol = ZQAudioVolumeMgr::instance().soundVol();
    if (!s || audioType_ != ZQAudioType::Sound || !(soundVol > 0)) return;
    const int r = s_randomDraw ? s_randomDraw() : 0;
    const float delta = r <= 50 ? -0.03f : 0.03f;
    // With base volume 1, sound volume 0.8 and the source at 0.8, a draw of 50 gives 0.77 and 51
    // gives 0.83. The allowed range is then 0.5 to 1, as the upper end of 1.1 is cut to 1.
    const float target = baseVolume_ * soundVol;
    s->SetVolume(std::min(std::max(s->volume() + delta, std::max(0.0f, target - 0.3f)),
                          std::min(1.0f, target + 0.3f)));
}

}  // namespace client::ZQSystem
