// Reads arbitrary bytes as the header of a sound asset, as a ".wav" or
// ".ogg" entry of a bundle is read: a clip with a sane rate, channel count
// and length, or the load error, and nothing else.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto clip = engine::AudioClip::Load("Audio/fuzz.ogg", engine::Bytes(data, data + size));
        if (clip->frequency() <= 0 || clip->channels() <= 0 || clip->samples() < 0 ||
            !std::isfinite(clip->length()) || clip->length() < 0)
            std::abort();
    } catch (const engine::AudioClipError&) {
    }
    return 0;
}
