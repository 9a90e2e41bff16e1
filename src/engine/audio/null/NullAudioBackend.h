#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The headless backend: plays nothing, advances play time, and records what
// the sources did (the latest kMaxRecords events) so that tests and the log
// can tell what would be heard.
class NullAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Pause, UnPause, Stop, Volume, End };
    struct Record {
        Kind kind;
        std::string source;  // the source's object name
        std::string clip;    // the clip's name, "" without one
        float volume;
        int frame;
    };
    static constexpr std::size_t kMaxRecords = 4096;

    void OnPlay(AudioSource& source) override;
    void OnPause(AudioSource& source) override;
    void OnUnPause(AudioSource& source) override;
    void OnStop(AudioSource& source) override;
    void OnVolume(AudioSource& source) override;
    void Advance(AudioSource& source, float seconds) override;

    std::vector<Record> Records() const { return {records_.begin(), records_.end()}; }
    // The records of one kind, oldest first.
    std::vector<Record> Records(Kind kind) const;
    void ClearRecords() { records_.clear(); }

    // The headless backend when it is the one in use, else null.
    static NullAudioBackend* Active();

private:
    void Add(Kind kind, const AudioSource& source);
    std::deque<Record> records_;
};

}  // namespace engine
