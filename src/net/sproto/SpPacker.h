#pragma once

#include <memory>

#include "net/sproto/SpStream.h"

namespace client {

// sproto zero-packing: data in groups of 8 bytes, each written as a bitmask
// byte and its non-zero bytes, or, for stretches of (nearly) full groups, as
// 0xFF, a group count minus one and the raw bytes of up to 256 groups.
class SpPacker {
public:
    // Packs the source's data (offset to tail, zero-padded to a multiple of
    // 8) and appends it at the destination's position.
    static bool Pack(SpStream& source, SpStream& destination);
    // Packs into a new stream; its position is at the end of the packed bytes.
    static std::unique_ptr<SpStream> Pack(SpStream& source);
    // Unpacks the source's data at the destination's position; false for
    // malformed input (the destination then holds partial output).
    static bool Unpack(const SpStream& source, SpStream& destination);
    // Unpacks into a pooled stream (position at its end); null when malformed.
    static std::shared_ptr<SpStream> Unpack(const SpStream& source);
};

}  // namespace client
