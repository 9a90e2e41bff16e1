/*
 * Logs audio events and moves sources' play time without making a sound. The event callbacks and
 * the end of a clip all go through Add, which stores names, volume and frame as plain values, so a
 * record does not depend on its source living on. Past the cap, the oldest records are dropped
 * first.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

void NullAudioBackend::Add(Kind kind, const AudioSource& source) {
    const SceneObject* o = source.sceneObject();
    records_.push_back({kind, o ? o->name() : std::string(),
                        source.clip ? source.clip->name() : std::string(), source.volume(),
                        Time::frameCount()});
    while (records_.size() > kMaxRecords) records_.pop_front();
}

void NullAudioBackend::OnPlay(AudioSource& source) {
    Add(Kind::Play, source);
}
void NullAudioBackend::OnPause(AudioSource& source) {
    Add(Kind::Pause, source);
}
void NullAudioBackend::OnUnPause(AudioSource& source) {
    Add(Kind::UnPause, source);
}
void NullAudioBackend::OnStop(AudioSource& source) {
    Add(Kind::Stop, source);
}
void NullAudioBackend::OnVolume(AudioSource& source) {
    Add(Kind::Volume, source);
}

void NullAudioBackend::Advance(AudioSource& source, float seconds) {
    // Without a clip the length is 0, so a source at time 0 or later ends on this advance even
    // when it loops; the length check below also keeps fmod from a zero divisor.
    const float length = source.clip ? source.clip->length() : 0.0f;
    float t = source.time() + seconds;
    if (t < length - 1e-6f) {
        source.SetPlaybackTime(t);
    } else if (source.loop && length > 0) {
        // The overshoot carries into the next round: a 2 s clip at 1.9 s advanced by 0.3 s goes on
        // at 0.2 s.
        source.SetPlaybackTime(std::fmod(t, length));
    } else {
        Add(Kind::End, source);
        source.ReachEnd();
    }
}

std::vector<NullAudioBackend::Record> NullAudioBackend::Records(Kind kind) const {
    std::vector<Record> out;
    for (const auto& r : records_)
        if (r.kind == kind) out.push_back(r);
    return out;
}

NullAudioBackend* NullAudioBackend::Active() {
    return dynamic_cast<NullAudioBackend*>(&AudioBackend::Current());
}

}  // namespace engine
