#pragma once

#include <cstdint>

#include "engine/runtime/Bytes.h"

namespace testsupport {

// A silent 16-bit PCM RIFF WAV file of that rate, channel count and length.
engine::Bytes WavBytes(int rate, int channels, float seconds);
// An Ogg Vorbis stream's pages as a file would hold them: the identification
// header, one header page and one audio page whose granule position is
// `samples` (the audio packets are filler), each page with its checksum; the
// last page carries the end-of-stream mark unless told otherwise.
engine::Bytes OggVorbisBytes(int rate, int channels, std::int64_t samples, bool endOfStream = true);

}  // namespace testsupport
