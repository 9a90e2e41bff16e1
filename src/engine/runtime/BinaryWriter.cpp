#include "engine/runtime/BinaryWriter.h"

#include <bit>

namespace engine {

void BinaryWriter::Write(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

void BinaryWriter::Write(float v) {
    Write(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v)));
}

void BinaryWriter::Write7BitEncodedInt(std::uint32_t v) {
    while (v >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(v | 0x80));
        v >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(v));
}

void BinaryWriter::Write(std::string_view text) {
    Write7BitEncodedInt(static_cast<std::uint32_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace engine
