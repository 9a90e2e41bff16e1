#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/runtime/Bytes.h"

namespace engine {

// A read that the bytes cannot satisfy: past the end, a malformed length or
// text. The message says what was read, where, and how many bytes were left.
class BinaryReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads little-endian values from bytes it does not own: 32-bit integers,
// IEEE singles, one-byte booleans (non-zero is true) and UTF-8 texts behind
// a 7-bit-encoded byte length. Every read checks the bytes left first and
// throws BinaryReadError rather than reading past the end, so a caller can
// also check a count against `remaining()` before it allocates for it.
class BinaryReader {
public:
    explicit BinaryReader(ByteSpan bytes) : bytes_(bytes) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t size() const { return bytes_.size(); }

    std::uint8_t ReadByte();
    bool ReadBoolean();
    std::int32_t ReadInt32();
    float ReadSingle();
    // An unsigned value of at most 32 bits, 7 bits a byte, least significant
    // group first, the high bit set on every byte but the last. More than
    // five bytes, or a fifth byte that carries bits beyond 32, is an error.
    std::uint32_t Read7BitEncodedInt();
    // A text whose byte length comes first (as above); the bytes must be
    // valid UTF-8.
    std::string ReadString();
    // `count` raw bytes.
    void ReadBytes(std::uint8_t* out, std::size_t count);

    // True when `text` is well-formed UTF-8 (no overlong forms, surrogates or
    // values above U+10FFFF).
    static bool IsValidUtf8(std::string_view text);

private:
    void Need(std::size_t count, const char* what) const;

    ByteSpan bytes_;
    std::size_t pos_ = 0;
};

}  // namespace engine
