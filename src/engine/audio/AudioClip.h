#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/AssetBundle.h"

namespace engine {

// Bytes that are no sound file this engine reads, or one cut short. The
// text names the asset.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sound asset. Only its header is read: the sample rate, the channel count
// and the length; nothing is decoded or played (the audio backend plays).
//   RIFF WAV: the "fmt " chunk gives rate, channels and block size; the
//     length is the "data" chunk's bytes / block size / rate.
//   Ogg Vorbis: the identification header gives rate and channels; the
//     length is the last granule position of the stream / rate. Every page
//     must be whole and pass its checksum, and the stream must end with its
//     end-of-stream page.
// The clip's name is its file name without the extension: "bgm_hall" for
// "Audio/bgm_hall.wav" (callers that ask for "bgm_hall.ogg" compare names
// without the extension).
class AudioClip : public Asset {
public:
    enum class Format { Wav, OggVorbis, None };

    // Reads the header of a clip entry; throws AudioClipError naming the path
    // for bytes of another kind and for truncated or damaged ones.
    static std::shared_ptr<AudioClip> Load(const std::string& path, Bytes bytes);
    // A clip made in code, without file bytes.
    static std::shared_ptr<AudioClip> Create(const std::string& name, float lengthSeconds,
                                             int frequency = 44100, int channels = 1);

    const std::string& name() const override { return clipName_; }
    std::string ToString() const override { return clipName_; }
    // Seconds.
    float length() const { return length_; }
    // Samples per second and per channel.
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Samples per channel.
    std::int64_t samples() const { return samples_; }
    Format format() const { return format_; }

    AudioClip(std::string path, Bytes bytes, Format format, int frequency, int channels,
              std::int64_t samples);

private:
    std::string clipName_;
    Format format_;
    int frequency_;
    int channels_;
    std::int64_t samples_;
    float length_;
};

}  // namespace engine
