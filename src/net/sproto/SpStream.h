#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace client {

// A growable little-endian byte buffer with one read/write position. All
// positions are absolute indexes into the backing array; the data runs from
// Offset() to Offset() + Length(). Growing moves the stream to a larger
// array, carrying over the bytes before the position, so a stream grows only
// while it is written at its end. Reads past the data throw client::Error.
class SpStream {
public:
    static constexpr int kDefaultSize = 2050;

    SpStream() : SpStream(kDefaultSize) {}
    explicit SpStream(int size);
    // Over the caller's array (not copied, not owned): the array holds what is
    // written only until the stream has to grow.
    explicit SpStream(std::span<uint8_t> array);
    SpStream(std::span<uint8_t> array, int offset, int count, int length);
    // Owns a copy of the bytes as its data (position at the start).
    static SpStream FromBytes(std::span<const uint8_t> bytes);

    SpStream(SpStream&&) noexcept = default;
    SpStream& operator=(SpStream&&) noexcept = default;
    SpStream(const SpStream&) = delete;
    SpStream& operator=(const SpStream&) = delete;

    void Reset() { position_ = tail_ = offset_; }
    int Position() const { return position_; }
    void SetPosition(int position) { position_ = position; }
    void Skip(int n);
    void Truncate() {
        if (tail_ > position_) tail_ = position_;
    }

    void WriteByte(uint8_t b);
    void Write(const uint8_t* data, int count);
    void Write(std::span<const uint8_t> data) { Write(data.data(), static_cast<int>(data.size())); }
    void WriteInt16(int16_t v);
    void WriteInt32(int32_t v);
    void WriteInt64(int64_t v);

    uint8_t ReadByte();
    bool ReadBoolean() { return ReadByte() != 0; }
    int16_t ReadInt16() { return static_cast<int16_t>(ReadUInt16()); }
    uint16_t ReadUInt16();
    int32_t ReadInt32();
    int64_t ReadInt64();
    std::vector<uint8_t> ReadBytes(int n);
    // Copies up to count bytes, stopping at the end of the data.
    int Read(uint8_t* dest, int count);

    // Makes room for n more bytes at the position; throws client::Error when
    // no buffer can be had or the position lies outside the array.
    bool Expand(int n);

    int Length() const { return tail_ - offset_; }
    int Capacity() const { return bound_; }
    int Remaining() const { return bound_ - position_; }
    bool IsOverflow() const { return position_ > bound_; }
    int Offset() const { return offset_; }
    int Tail() const { return tail_; }
    uint8_t* Buffer() { return data_; }
    const uint8_t* Buffer() const { return data_; }
    int BufferSize() const { return size_; }

    // The data (offset to tail) as a copy or a view.
    std::vector<uint8_t> ToBytes() const;
    std::span<const uint8_t> Data() const {
        return {data_ + offset_, static_cast<size_t>(tail_ > offset_ ? tail_ - offset_ : 0)};
    }

    // Room for n more bytes at the position (growing as Expand does), and
    // where they go; the caller stores them and then calls Advance(n).
    uint8_t* Reserve(int n) {
        if (n > bound_ - position_) Expand(n);
        return data_ + position_;
    }

    // Writers that have already expanded: store without checks.
    uint8_t* At(int index) { return data_ + index; }
    void Advance(int n) {
        position_ += n;
        if (position_ > tail_) tail_ = position_ < bound_ ? position_ : bound_;
    }
    // For a writer that makes room with Reserve, stores and moves on with
    // Forward, and brings the data's end up to the position once with
    // Settle when it is done.
    void Forward(int n) { position_ += n; }
    void Settle() {
        if (position_ > tail_) tail_ = position_ < bound_ ? position_ : bound_;
    }
    // Throws unless n bytes can be read at the position.
    void Need(int n) const;

private:
    std::unique_ptr<uint8_t[]> owned_;
    uint8_t* data_ = nullptr;
    int size_ = 0;
    int offset_ = 0;
    int bound_ = 0;
    int position_ = 0;
    int tail_ = 0;
};

}  // namespace client
