/*
 * Builds small audio files in memory, byte by byte, with no encoder behind them. The Put helpers
 * append integers in little-endian order, as both RIFF and Vorbis store them. WavBytes works out
 * its sizes first, since the header comes before the samples. OggVorbisBytes makes three packets
 * and hands each to Page, which frames it and stamps its checksum, then joins the pages in
 * sequence order.
 */
#include "support/AudioBytes.h"

#include <array>
#include <cstring>

namespace testsupport {

namespace {

void Put16(engine::Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(engine::Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put64(engine::Bytes& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutText(engine::Bytes& b, const char* s) {
    b.insert(b.end(), s, s + std::strlen(s));
}

// The CRC that Ogg uses: polynomial 0x04C11DB7, most significant bit first, starting from zero
// with no final inversion. The usual reflected CRC-32 gives other values, which Ogg readers
// reject.
std::uint32_t Crc(const engine::Bytes& page) {
    std::uint32_t crc = 0;
    for (std::uint8_t byte : page) {
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

engine::Bytes Page(std::uint8_t type, std::uint64_t granule, std::uint32_t sequence,
                   const engine::Bytes& packet) {
    engine::Bytes p;
    PutText(p, "OggS");
    p.push_back(0);
    p.push_back(type);
    Put64(p, granule);
    Put32(p, 0x1234);  // serial
    Put32(p, sequence);
    Put32(p, 0);  // checksum, filled below
    // A packet's length is stored as a run of 255s closed by one smaller value: 300 bytes give
    // 255, 45, and 510 give 255, 255, 0. The closing value is needed even when it is 0, as it
    // marks the packet's end. The count must fit one byte, so a packet may have at most 65024
    // bytes.
    size_t left = packet.size();
    std::vector<std::uint8_t> lacing;
    while (left >= 255) {
        lacing.push_back(255);
        left -= 255;
    }
    lacing.push_back(static_cast<std::uint8_t>(left));
    p.push_back(static_cast<std::uint8_t>(lacing.size()));
    p.insert(p.end(), lacing.begin(), lacing.end());
    p.insert(p.end(), packet.begin(), packet.end());
    std::uint32_t crc = Crc(p);
    // The checksum field starts at 22, after 4 + 1 + 1 + 8 + 4 + 4 bytes. It must still be zero
    // while the CRC is computed.
    for (int i = 0; i < 4; ++i) p[22 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    return p;
}

}  // namespace

engine::Bytes WavBytes(int rate, int channels, float seconds) {
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(channels) * 2;
    // Rounds to the nearest frame: 0.5 s at 11025 Hz is 5512.5 and becomes 5513.
    const auto frames = static_cast<std::uint32_t>(static_cast<double>(seconds) * rate + 0.5);
    const std::uint32_t dataSize = frames * blockAlign;
    engine::Bytes b;
    PutText(b, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    Put32(b, 36 + dataSize);
    PutText(b, "WAVE");
    PutText(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, static_cast<unsigned>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    Put32(b, static_cast<std::uint32_t>(rate) * blockAlign);
    Put16(b, blockAlign);
    Put16(b, 16);
    PutText(b, "data");
    Put32(b, dataSize);
    b.resize(b.size() + dataSize, 0);
    return b;
}

engine::Bytes OggVorbisBytes(int rate, int channels, std::int64_t samples, bool endOfStream) {
    engine::Bytes ident;
    ident.push_back(1);
    PutText(ident, "vorbis");
    Put32(ident, 0);
    ident.push_back(static_cast<std::uint8_t>(channels));
    Put32(ident, static_cast<std::uint32_t>(rate));
    Put32(ident, 0);
    Put32(ident, 128000);
    Put32(ident, 0);
    ident.push_back(0xB8);
    ident.push_back(1);
    engine::Bytes comments;
    comments.push_back(3);
    PutText(comments, "vorbis");
    comments.resize(comments.size() + 40, 0);
    engine::Bytes audio(300, 0x55);

    engine::Bytes out = Page(0x02, 0, 0, ident);
    engine::Bytes second = Page(0x00, 0, 1, comments);
    engine::Bytes last = Page(endOfStream ? 0x04 : 0x00, static_cast<std::uint64_t>(samples), 2, audio);
    out.insert(out.end(), second.begin(), second.end());
    out.insert(out.end(), last.begin(), last.end());
    return out;
}

}  // namespace testsupport
