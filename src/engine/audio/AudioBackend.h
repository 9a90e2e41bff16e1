#pragma once

#include <memory>

namespace engine {

class AudioSource;

// Where the sources' sound goes. The engine calls it for every change of a
// source and once a frame for each playing one; a backend that outputs
// sound would mix here. Game code sees only AudioSource and AudioClip.
// Main thread.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The source started its clip from the beginning.
    virtual void OnPlay(AudioSource& source) = 0;
    virtual void OnPause(AudioSource& source) = 0;
    virtual void OnUnPause(AudioSource& source) = 0;
    virtual void OnStop(AudioSource& source) = 0;
    virtual void OnVolume(AudioSource& source) = 0;
    // Moves a playing source on by `seconds` of unscaled time: sets its play
    // position, and ends it (AudioSource::ReachEnd) at the clip's length
    // unless it loops.
    virtual void Advance(AudioSource& source, float seconds) = 0;

    // The backend in use: the headless one (audio/null) unless another was installed.
    static AudioBackend& Current();
    // Null puts the headless one back.
    static void Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
