/*
 * Implements a byte stream in one string, fixed at construction as writer or reader until Close
 * ends both uses. Writes append at the end after CheckWriter, and reads go through Take, which
 * checks the mode and the remaining length before it moves pos_. The integer methods share
 * PutLittle and GetLittle, while floating-point values have their own loops for the opposite byte
 * order.
 */
#include "startup/lua/ByteBuffer.h"

#include <bit>
#include <limits>
#include <stdexcept>

namespace client {

ByteBuffer::ByteBuffer() : mode_(Mode::Writer) {}
ByteBuffer::ByteBuffer(std::string bytes) : mode_(Mode::Reader), data_(std::move(bytes)) {}

void ByteBuffer::CheckWriter() const {
    if (mode_ == Mode::Closed) throw std::runtime_error("ByteBuffer: used after Close");
    if (mode_ != Mode::Writer) throw std::runtime_error("ByteBuffer: a reader cannot write");
}

const char* ByteBuffer::Take(std::size_t n) {
    if (mode_ == Mode::Closed) throw std::runtime_error("ByteBuffer: used after Close");
    if (mode_ != Mode::Reader) throw std::runtime_error("ByteBuffer: a writer cannot read");
    // pos_ never exceeds the size, so the subtraction cannot wrap, whereas pos_ + n could. With 10
    // bytes and pos_ at 8, a read of 4 fails because 4 > 2, and pos_ stays at 8.
    if (n > data_.size() - pos_)
        throw std::runtime_error("ByteBuffer: read of " + std::to_string(n) + " bytes past the end (" +
                                 std::to_string(data_.size() - pos_) + " left)");
    // Points into data_, so callers copy the bytes out before anything changes the buffer.
    const char* p = data_.data() + pos_;
    pos_ += n;
    return p;
}

template <class U>
void ByteBuffer::PutLittle(U v) {
    CheckWriter();
    // Lowest byte first: the short 0x1234 is stored as 34 12.
    for (std::size_t i = 0; i < sizeof(U); ++i) data_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

template <class U>
U ByteBuffer::GetLittle() {
    const char* p = Take(sizeof(U));
    U v = 0;
    // The cast to unsigned char matters where char is signed: a byte FF would otherwise widen to
    // -1 and set all the higher bits.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<U>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

void ByteBuffer::WriteByte(std::uint8_t v) {
    PutLittle<std::uint8_t>(v);
}
void ByteBuffer::WriteShort(std::uint16_t v) {
    PutLittle<std::uint16_t>(v);
}
void ByteBuffer::WriteInt(std::int32_t v) {
    PutLittle<std::uint32_t>(static_cast<std::uint32_t>(v));
}
void ByteBuffer::WriteLong(std::int64_t v) {
    PutLittle<std::uint64_t>(static_cast<std::uint64_t>(v));
}

void ByteBuffer::WriteFloat(float v) {
    CheckWriter();
    auto bits = std::bit_cast<std::uint32_t>(v);
    // Highest byte first: 1.0f has the bits 3F800000 and is stored as 3F 80 00 00.
    for (int i = 3; i >= 0; --i) data_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void ByteBuffer::WriteDouble(double v) {
    CheckWriter();
    auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 7; i >= 0; --i) data_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

void ByteBuffer::WriteString(std::string_view text) {
    CheckWriter();
    // A longer text would wrap the count and leave the reader out of step.
    if (text.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::runtime_error("ByteBuffer.WriteString: a text of " + std::to_string(text.size()) +
                                 " bytes exceeds the 65535 a string can hold");
    // The count goes ahead of the text and is in bytes, not characters: "hi" becomes 02 00 68 69.
    PutLittle<std::uint16_t>(static_cast<std::uint16_t>(text.size()));
    data_.append(text);
}

void ByteBuffer::WriteBytes(std::string_view bytes) {
    CheckWriter();
    // The limit is that of a signed 32-bit count, because ReadBytes takes the count as signed and
    // rejects negative ones.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::runtime_error("ByteBuffer.WriteBytes: too many bytes");
    PutLittle<std::uint32_t>(static_cast<std::uint32_t>(bytes.size()));
    data_.append(bytes);
}

std::uint8_t ByteBuffer::ReadByte() {
    return GetLittle<std::uint8_t>();
}
std::uint16_t ByteBuffer::ReadShort() {
    return GetLittle<std::uint16_t>();
}
std::int32_t ByteBuffer::ReadInt() {
    return static_cast<std::int32_t>(GetLittle<std::uint32_t>());
}
std::int64_t ByteBuffer::ReadLong() {
    return static_cast<std::int64_t>(GetLittle<std::uint64_t>());
}

float ByteBuffer::ReadFloat() {
    const char* p = Take(4);
    std::uint32_t bits = 0;
    // Each step shifts the earlier bytes up, so the first byte read ends as the highest, matching
    // WriteFloat.
    for (int i = 0; i < 4; ++i) bits = (bits << 8) | static_cast<unsigned char>(p[i]);
    return std::bit_cast<float>(bits);
}

double ByteBuffer::ReadDouble() {
    const char* p = Take(8);
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<unsigned char>(p[i]);
    return std::bit_cast<double>(bits);
}

std::string ByteBuffer::ReadString() {
    std::size_t start = pos_;
    std::uint16_t n = ReadShort();
    try {
        const char* p = Take(n);
        return std::string(p, n);
    } catch (...) {
        // The count has already been consumed, so pos_ goes back by two bytes and a failed read
        // leaves the stream at the start of the string.
        pos_ = start;
        throw;
    }
}

std::string ByteBuffer::ReadBytes() {
    std::size_t start = pos_;
    std::int32_t n = ReadInt();
    // Tested before the cast to size_t, which would turn -1 into a huge length.
    if (n < 0) {
        pos_ = start;
        throw std::runtime_error("ByteBuffer.ReadBytes: negative count " + std::to_string(n));
    }
    try {
        const char* p = Take(static_cast<std::size_t>(n));
        return std::string(p, static_cast<std::size_t>(n));
    } catch (...) {
        pos_ = start;
        throw;
    }
}

std::string ByteBuffer::ToBytes() {
    // Called for its check that the buffer is still open. The result is all of data_, including
    // what a reader has already consumed.
    Flush();
    return data_;
}

void ByteBuffer::Flush() {
    // Writes go straight into memory; nothing is held back.
    if (mode_ == Mode::Closed) throw std::runtime_error("ByteBuffer: used after Close");
}

void ByteBuffer::Close() {
    mode_ = Mode::Closed;
    data_.clear();
    data_.shrink_to_fit();
    pos_ = 0;
}

}  // namespace client
