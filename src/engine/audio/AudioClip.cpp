/*
 * Works out a sound file's rate, channels and length from its container, without decoding audio.
 * Load picks a reader by the leading bytes; ReadWav walks the chunks and ReadOggVorbis the pages,
 * each returning a Header. Load hands those values and the file's bytes to the constructor, which
 * derives the name and the length in seconds. Create skips the readers and makes a clip from given
 * numbers.
 */
#include "engine/audio/AudioClip.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

std::string StemOfPath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // The last dot counts: "Audio/a.b.ogg" gives "a.b", and ".ogg" gives an empty name.
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::uint16_t U16(const std::uint8_t* p) {
    // Low byte first: 0x44 0xAC reads as 0xAC44, which is 44100.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t U64(const std::uint8_t* p) {
    return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
    throw AudioClipError("audio clip " + path + ": " + why);
}

struct Header {
    AudioClip::Format format;
    int frequency;
    int channels;
    std::int64_t samples;
};

// Expects the 12-byte RIFF header that Load has tested. Chunks other than "fmt " and "data" are
// stepped over, and the walk ends at the first "data" chunk, so "fmt " must come before it.
Header ReadWav(const std::string& path, const Bytes& b) {
    // "RIFF" <size> "WAVE", then chunks of <id> <size> <bytes> padded to even sizes.
    size_t at = 12;
    bool haveFmt = false;
    std::uint16_t channels = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    while (true) {
        if (at + 8 > b.size())
            Fail(path, haveFmt ? "truncated: no \"data\" chunk" : "truncated: no \"fmt \" chunk");
        const std::uint8_t* chunk = b.data() + at;
        const std::uint64_t size = U32(chunk + 4);
        const bool isFmt = std::memcmp(chunk, "fmt ", 4) == 0;
        const bool isData = std::memcmp(chunk, "data", 4) == 0;
        if (size > b.size() - at - 8)
            Fail(path, "truncated: chunk \"" + std::string(chunk, chunk + 4) + "\" runs past the end");
        if (isFmt) {
            if (size < 16) Fail(path, "the \"fmt \" chunk is too short");
            // Offsets count from the chunk's start, 8 bytes before its content: channels at
            // content offset 2, rate at 4, block size at 12.
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            blockAlign = U16(chunk + 20);
            if (channels == 0 || rate == 0 || blockAlign == 0)
                Fail(path, "the \"fmt \" chunk names no channels, rate or block size");
            if (rate > 0x7FFFFFFFu) Fail(path, "the \"fmt \" chunk names a rate out of range");
            haveFmt = true;
        } else if (isData) {
            if (!haveFmt) Fail(path, "the \"data\" chunk comes before the \"fmt \" chunk");
            // A block is one sample for every channel: 176400 bytes in blocks of 4 make 44100
            // samples, and a partial last block is dropped.
            return {AudioClip::Format::Wav, static_cast<int>(rate), channels,
                    static_cast<std::int64_t>(size / blockAlign)};
        }
        // An odd size has one pad byte: a 5-byte chunk takes 8 + 5 + 1 = 14. A step past the end
        // is caught at the top of the loop.
        at += 8 + size + (size & 1);
    }
}

// The checksum of an Ogg page: CRC-32 with the polynomial 0x04C11DB7, not
// reflected, starting from 0, over the page with its checksum field zeroed.
std::uint32_t OggCrc(const std::uint8_t* p, size_t n) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            // Runs one top byte through eight steps: entry 1 shifts up to 0x80000000 and then
            // becomes 0x04C11DB7.
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : (r << 1);
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        std::uint8_t byte = (i >= 22 && i < 26) ? 0 : p[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

// Walks page by page and checks them all, those of other streams included. Only the first page's
// stream sets the length, up to its end page; later pages must still be whole and pass the
// checksum.
Header ReadOggVorbis(const std::string& path, const Bytes& b) {
    size_t at = 0;
    bool first = true;
    std::uint32_t serial = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    std::uint64_t lastGranule = 0;
    bool ended = false;
    while (at < b.size()) {
        if (b.size() - at < 27) Fail(path, "truncated: a page header is cut short");
        const std::uint8_t* page = b.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
            Fail(path, "damaged: no Ogg page where one should begin");
        const std::uint8_t type = page[5];
        const std::uint64_t granule = U64(page + 6);
        const std::uint32_t pageSerial = U32(page + 14);
        const int segments = page[26];
        if (b.size() - at < 27u + segments) Fail(path, "truncated: a segment table is cut short");
        size_t body = 0;
        for (int i = 0; i < segments; ++i) body += page[27 + i];
        // Header, segment table, then body: two segments of 255 and 10 bytes make 27 + 2 + 265 =
        // 294.
        const size_t total = 27 + segments + body;
        if (b.size() - at < total) Fail(path, "truncated: a page is cut short");
        if (OggCrc(page, total) != U32(page + 22)) Fail(path, "damaged: a page fails its checksum");
        const std::uint8_t* data = page + 27 + segments;
        if (first) {
            // The first page carries only the identification header.
            if (!(type & 0x02)) Fail(path, "not an Ogg stream: the first page does not begin one");
            if (body < 30 || data[0] != 1 || std::memcmp(data + 1, "vorbis", 6) != 0)
                Fail(path, "not an Ogg Vorbis stream");
            if (U32(data + 7) != 0) Fail(path, "unknown Vorbis version");
            channels = data[11];
            rate = U32(data + 12);
            if (channels == 0 || rate == 0) Fail(path, "the Vorbis header names no channels or rate");
            if (rate > 0x7FFFFFFFu) Fail(path, "the Vorbis header names a rate out of range");
            serial = pageSerial;
            first = false;
        } else if (pageSerial == serial && !ended) {
            // All ones: no packet ends on this page.
            if (granule != ~std::uint64_t{0}) lastGranule = granule;
            if (type & 0x04) ended = true;
        }
        at += total;
    }
    if (first) Fail(path, "empty");
    if (!ended) Fail(path, "truncated: the stream has no end-of-stream page");
    // The granule position counts samples per channel, so 88200 at 44100 Hz is 2 seconds. The mask
    // clears the top bit, which keeps the signed count from being negative.
    return {AudioClip::Format::OggVorbis, static_cast<int>(rate), channels,
            static_cast<std::int64_t>(lastGranule & 0x7FFFFFFFFFFFFFFFull)};
}

}  // namespace

// The base takes the path by move, so the name is read back through this->path(). The division is
// done in double, then narrowed to float.
AudioClip::AudioClip(std::string path, Bytes bytes, Format format, int frequency, int channels,
                     std::int64_t samples)
    : Asset(std::move(path), AssetKind::AudioClip, std::move(bytes)),
      clipName_(StemOfPath(this->path())),
      format_(format),
      frequency_(frequency),
      channels_(channels),
      samples_(samples),
      length_(frequency > 0 ? static_cast<float>(static_cast<double>(samples) / frequency) : 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, Bytes bytes) {
    Header h{};
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
        std::memcmp(bytes.data() + 8, "WAVE", 4) == 0) {
        h = ReadWav(path, bytes);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        h = ReadOggVorbis(path, bytes);
    } else if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) {
        Fail(path,
             bytes.size() < 12 ? "truncated: the RIFF header is cut short" : "a RIFF file that is not WAVE");
    } else {
        Fail(path, "neither a RIFF WAV nor an Ogg Vorbis file");
    }
    return std::make_shared<AudioClip>(path, std::move(bytes), h.format, h.frequency, h.channels, h.samples);
}

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, float lengthSeconds, int frequency,
                                             int channels) {
    if (frequency <= 0) frequency = 44100;
    if (channels <= 0) channels = 1;
    // Adding 0.5 rounds to the nearest sample: 0.7f lies slightly below 0.7, so at 44100 Hz the
    // product is about 30869.9995 and truncation alone would give 30869 instead of 30870. Zero,
    // negative and NaN lengths give 0.
    auto samples = static_cast<std::int64_t>(
        static_cast<double>(lengthSeconds > 0 ? lengthSeconds : 0) * frequency + 0.5);
    return std::make_shared<AudioClip>(name, Bytes{}, Format::None, frequency, channels, samples);
}

}  // namespace engine
