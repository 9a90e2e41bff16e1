#include "engine/runtime/BinaryReader.h"

#include <bit>
#include <cstring>

namespace engine {

void BinaryReader::Need(std::size_t count, const char* what) const {
    if (count > remaining())
        throw BinaryReadError(std::string("cannot read ") + what + " at byte " + std::to_string(pos_) + ": " +
                              std::to_string(count) + " byte(s) needed, " + std::to_string(remaining()) +
                              " left");
}

void BinaryReader::ReadBytes(std::uint8_t* out, std::size_t count) {
    Need(count, "bytes");
    if (count) std::memcpy(out, bytes_.data() + pos_, count);
    pos_ += count;
}

std::uint8_t BinaryReader::ReadByte() {
    Need(1, "a byte");
    return bytes_[pos_++];
}

bool BinaryReader::ReadBoolean() {
    Need(1, "a boolean");
    return bytes_[pos_++] != 0;
}

std::int32_t BinaryReader::ReadInt32() {
    Need(4, "an int32");
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += 4;
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(v);
}

float BinaryReader::ReadSingle() {
    Need(4, "a float32");
    const std::uint8_t* p = bytes_.data() + pos_;
    pos_ += 4;
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return std::bit_cast<float>(v);
}

std::uint32_t BinaryReader::Read7BitEncodedInt() {
    const std::size_t start = pos_;
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        Need(1, "a 7-bit-encoded length");
        std::uint8_t b = bytes_[pos_++];
        if (i == 4 && (b & 0xF0) != 0)
            throw BinaryReadError("bad 7-bit-encoded length at byte " + std::to_string(start) +
                                  ": more than 32 bits");
        value |= std::uint32_t(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return value;
    }
    throw BinaryReadError("bad 7-bit-encoded length at byte " + std::to_string(start) +
                          ": more than 5 bytes");
}

std::string BinaryReader::ReadString() {
    const std::size_t start = pos_;
    std::uint32_t length = Read7BitEncodedInt();
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    if (!IsValidUtf8(text))
        throw BinaryReadError("string at byte " + std::to_string(start) + " is not valid UTF-8");
    pos_ += length;
    return text;
}

bool BinaryReader::IsValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        std::uint32_t cp;
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (n - i < len) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = cp << 6 | (s[i + k] & 0x3F);
        }
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

}  // namespace engine
