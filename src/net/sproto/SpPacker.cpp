#include "net/sproto/SpPacker.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "net/sproto/SpStreamPool.h"

namespace client {
namespace {

// Bit i set for each non-zero byte i of the group, read as one word: the
// high bit of each byte is set when the byte is not zero, then the eight
// high bits are gathered into one byte.
unsigned NonZeroMask(uint64_t w) {
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    uint64_t high = ((w & kLow7) + kLow7) | w;
    return static_cast<unsigned>((((high >> 7) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

uint64_t LittleWord(const uint8_t* p) {
    uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, p, 8);
    } else {
        for (int i = 0; i < 8; ++i) w |= static_cast<uint64_t>(p[i]) << (8 * i);
    }
    return w;
}

// One pass over the groups: each group's bitmask comes from the group read
// as one word, and only its non-zero bytes are then copied. The routine
// starts on a cache line: its short loops otherwise run up to a quarter
// slower or faster depending on where the linker happens to place them.
[[gnu::aligned(64)]] void PackData(const uint8_t* src, int length, SpStream& dest) {
    int groups = length / 8;
    // Worst case: a run of one group between bitmask groups costs 10 bytes.
    uint8_t* start = dest.Reserve(groups * 10 + 2);
    uint8_t* o = start;
    uint8_t* runHeader = nullptr;
    int runCount = 0;
    auto closeRun = [&] {
        runHeader[0] = 0xFF;
        runHeader[1] = static_cast<uint8_t>(runCount - 1);
        runHeader = nullptr;
        runCount = 0;
    };
    for (int g = 0; g < groups; ++g) {
        const uint8_t* p = src + g * 8;
        unsigned mask = NonZeroMask(LittleWord(p));
        int n = std::popcount(mask);
        if (n == 8 || (n >= 6 && runHeader)) {
            if (!runHeader) {
                runHeader = o;
                o += 2;
            }
            std::memcpy(o, p, 8);
            o += 8;
            if (++runCount == 256) closeRun();
            continue;
        }
        if (runHeader) closeRun();
        *o++ = static_cast<uint8_t>(mask);
        for (unsigned m = mask; m; m &= m - 1) *o++ = p[std::countr_zero(m)];
    }
    if (runHeader) closeRun();
    dest.Advance(static_cast<int>(o - start));
}

}  // namespace

bool SpPacker::Pack(SpStream& source, SpStream& destination) {
    int length = source.Length();
    if (length <= 0) return true;
    int padded = (length + 7) & ~7;
    if (padded == length) {
        PackData(source.Buffer() + source.Offset(), length, destination);
    } else if (source.Capacity() - source.Tail() >= padded - length) {
        // Room at the tail: pad in place, keeping the source's position.
        int position = source.Position();
        std::memset(source.Buffer() + source.Tail(), 0, static_cast<size_t>(padded - length));
        source.SetPosition(source.Tail());
        source.Advance(padded - length);
        source.SetPosition(position);
        PackData(source.Buffer() + source.Offset(), padded, destination);
    } else {
        SpStream copy(padded);
        std::memcpy(copy.Buffer(), source.Buffer() + source.Offset(), static_cast<size_t>(length));
        PackData(copy.Buffer(), padded, destination);
    }
    return true;
}

std::unique_ptr<SpStream> SpPacker::Pack(SpStream& source) {
    auto out = std::make_unique<SpStream>();
    Pack(source, *out);
    return out;
}

// On a cache line too, for the same reason as PackData.
[[gnu::aligned(64)]] bool SpPacker::Unpack(const SpStream& source, SpStream& destination) {
    auto data = source.Data();
    const uint8_t* p = data.data();
    size_t n = data.size();
    size_t i = 0;
    while (i < n) {
        uint8_t b = p[i++];
        if (b == 0xFF) {
            if (i >= n) return false;
            size_t count = (static_cast<size_t>(p[i++]) + 1) * 8;
            if (n - i < count) return false;
            destination.Write(p + i, static_cast<int>(count));
            i += count;
        } else {
            destination.Expand(8);
            uint8_t* o = destination.At(destination.Position());
            for (int bit = 0; bit < 8; ++bit) {
                if (b & (1u << bit)) {
                    if (i >= n) return false;
                    o[bit] = p[i++];
                } else {
                    o[bit] = 0;
                }
            }
            destination.Advance(8);
        }
    }
    return true;
}

std::shared_ptr<SpStream> SpPacker::Unpack(const SpStream& source) {
    auto out = SpStreamPool::Get();
    if (!Unpack(source, *out)) {
        SpStreamPool::Collect(std::move(out));
        return nullptr;
    }
    return out;
}

}  // namespace client
