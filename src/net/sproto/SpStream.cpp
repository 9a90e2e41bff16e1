/*
 * Implements a growable byte stream over either its own buffer or an array supplied by the caller.
 * Writers call Expand for room, store at position_ and then Advance; the fixed-size readers call
 * Need, which throws when the data up to tail_ is too short, and then move position_. Writing is
 * limited by bound_ and reading by tail_. Integers are stored low byte first, whatever the byte
 * order of the machine.
 */
#include "net/sproto/SpStream.h"

#include <cstring>
#include <limits>
#include <new>

#include "engine/runtime/CompositeFormat.h"
#include "foundation/Error.h"

namespace client {

SpStream::SpStream(int size) {
    if (size < 0) size = 0;
    // make_unique zero-fills the array, so a new stream starts with defined bytes.
    owned_ = std::make_unique<uint8_t[]>(static_cast<size_t>(size));
    data_ = owned_.get();
    size_ = bound_ = size;
}

// Uses the caller's array without copying, so the array has to outlive that use.
SpStream::SpStream(std::span<uint8_t> array) {
    data_ = array.data();
    size_ = bound_ = static_cast<int>(array.size());
}

SpStream::SpStream(std::span<uint8_t> array, int offset, int count, int length) {
    data_ = array.data();
    size_ = static_cast<int>(array.size());
    if (offset < 0) offset = 0;
    // Out-of-range arguments are clamped, not rejected. For an array of 10 with offset 4, count 20
    // and length 3, count becomes 6, bound_ 10 and tail_ 7; a negative length leaves the window
    // empty.
    if (offset > size_) offset = size_;
    if (count < 0 || count > size_ - offset) count = size_ - offset;
    if (length > count) length = count;
    offset_ = offset;
    bound_ = offset + count;
    position_ = offset;
    tail_ = length < 0 ? offset : offset + length;
}

SpStream SpStream::FromBytes(std::span<const uint8_t> bytes) {
    SpStream s(static_cast<int>(bytes.size()));
    if (!bytes.empty()) std::memcpy(s.data_, bytes.data(), bytes.size());
    s.tail_ = static_cast<int>(bytes.size());
    return s;
}

void SpStream::Skip(int n) {
    Advance(n);
}

bool SpStream::Expand(int n) {
    // Computed in 64 bits so that a position near the int limit cannot overflow.
    int64_t need = static_cast<int64_t>(position_) + n;
    if (bound_ >= need) return true;
    int64_t grown = static_cast<int64_t>(bound_) * 5 / 4;
    // Grows by a quarter or to the exact need, whichever is larger. With bound_ 100, position_ 98
    // and n 4, need is 102 and the new size 125; with bound_ 8, position_ 8 and n 8, it is 16.
    int64_t newSize = grown > need ? grown : need;
    if (position_ < 0 || position_ > size_ || newSize > std::numeric_limits<int>::max()) {
        if (newSize > std::numeric_limits<int>::max() && position_ >= 0 && position_ <= size_)
            throw Error("SpStream:Error: allow new buffer FAIL");
        throw Error(engine::Format("SpStream:Error: mPosition Error: pos={0} buf.len={1} nbuf.len={2}",
                                   position_, size_, newSize));
    }
    std::unique_ptr<uint8_t[]> fresh;
    try {
        fresh = std::make_unique<uint8_t[]>(static_cast<size_t>(newSize));
    } catch (const std::bad_alloc&) {
        throw Error("SpStream:Error: allow new buffer FAIL");
    }
    // Only the bytes before position_ are carried over, which is why tail_ is pulled back below.
    // Pointers into the old buffer no longer refer to the stream, and a wrapped array receives no
    // further writes.
    if (position_ > 0) std::memcpy(fresh.get(), data_, static_cast<size_t>(position_));
    owned_ = std::move(fresh);
    data_ = owned_.get();
    size_ = bound_ = static_cast<int>(newSize);
    if (tail_ > position_) tail_ = position_;
    return true;
}

void SpStream::WriteByte(uint8_t b) {
    Expand(1);
    data_[position_] = b;
    Advance(1);
}

void SpStream::Write(const uint8_t* data, int count) {
    if (count <= 0) return;
    // Expand may free the old buffer, so the source must not point into this stream.
    Expand(count);
    std::memcpy(data_ + position_, data, static_cast<size_t>(count));
    Advance(count);
}

void SpStream::WriteInt16(int16_t v) {
    Expand(2);
    auto u = static_cast<uint16_t>(v);
    data_[position_] = static_cast<uint8_t>(u);
    data_[position_ + 1] = static_cast<uint8_t>(u >> 8);
    Advance(2);
}

void SpStream::WriteInt32(int32_t v) {
    Expand(4);
    auto u = static_cast<uint32_t>(v);
    // Shifting the unsigned copy gives the low byte first: 258 is stored as 2, 1, 0, 0.
    for (int i = 0; i < 4; ++i) data_[position_ + i] = static_cast<uint8_t>(u >> (8 * i));
    Advance(4);
}

void SpStream::WriteInt64(int64_t v) {
    Expand(8);
    auto u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) data_[position_ + i] = static_cast<uint8_t>(u >> (8 * i));
    Advance(8);
}

void SpStream::Need(int n) const {
    // The sum is taken in 64 bits, so a huge n fails the test instead of wrapping past it.
    if (n < 0 || position_ < offset_ || static_cast<int64_t>(position_) + n > tail_) {
        throw Error("SpStream:Error: read past the end: pos=" + std::to_string(position_) +
                    " need=" + std::to_string(n) + " end=" + std::to_string(tail_));
    }
}

uint8_t SpStream::ReadByte() {
    Need(1);
    return data_[position_++];
}

uint16_t SpStream::ReadUInt16() {
    Need(2);
    uint16_t v = static_cast<uint16_t>(data_[position_] | (data_[position_ + 1] << 8));
    position_ += 2;
    return v;
}

int32_t SpStream::ReadInt32() {
    Need(4);
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[position_ + i]) << (8 * i);
    position_ += 4;
    return static_cast<int32_t>(v);
}

int64_t SpStream::ReadInt64() {
    Need(8);
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(data_[position_ + i]) << (8 * i);
    position_ += 8;
    return static_cast<int64_t>(v);
}

std::vector<uint8_t> SpStream::ReadBytes(int n) {
    if (n <= 0) return {};
    // Checked before the vector is built, so an oversized count throws without allocating. Zero
    // and negative counts have already returned empty.
    Need(n);
    std::vector<uint8_t> out(data_ + position_, data_ + position_ + n);
    position_ += n;
    return out;
}

int SpStream::Read(uint8_t* dest, int count) {
    if (position_ < offset_ || count <= 0) return 0;
    // Unlike the other readers, this one shortens the request instead of throwing: with 3 bytes
    // left and a count of 8 it copies 3 and returns 3, and at the end it returns 0.
    int avail = tail_ - position_;
    int n = count < avail ? count : avail;
    if (n <= 0) return 0;
    std::memcpy(dest, data_ + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

std::vector<uint8_t> SpStream::ToBytes() const {
    auto d = Data();
    return {d.begin(), d.end()};
}

}  // namespace client
