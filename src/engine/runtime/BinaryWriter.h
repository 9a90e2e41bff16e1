#pragma once

#include <cstdint>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// Writes what BinaryReader reads: little-endian 32-bit integers and IEEE
// singles, one-byte booleans, and texts behind a 7-bit-encoded byte length.
class BinaryWriter {
public:
    void Write(std::uint8_t v) { bytes_.push_back(v); }
    void Write(bool v) { bytes_.push_back(v ? 1 : 0); }
    void Write(std::int32_t v);
    void Write(float v);
    void Write7BitEncodedInt(std::uint32_t v);
    // The text's bytes as they are, behind their count.
    void Write(std::string_view text);
    void Write(const char* text) { Write(std::string_view(text)); }
    void WriteBytes(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    const Bytes& bytes() const { return bytes_; }
    Bytes Take() { return std::move(bytes_); }

private:
    Bytes bytes_;
};

}  // namespace engine
