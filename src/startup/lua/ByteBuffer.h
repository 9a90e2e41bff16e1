#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace client {

// Binary writer and reader for the scripts. Integers are little-endian;
// floating-point values are written with their bytes in big-endian order,
// as peers expect. Strings carry a 16-bit byte count, byte arrays a 32-bit
// one. Byte arrays cross to the scripts as Lua strings.
//
// Made empty it writes; made over bytes it reads. A write on a reader, a
// read on a writer, a read past the end or any use after Close throws
// std::runtime_error (a script error through the bindings) and leaves the
// buffer as it was.
class ByteBuffer {
public:
    ByteBuffer();
    explicit ByteBuffer(std::string bytes);

    void WriteByte(std::uint8_t v);
    void WriteShort(std::uint16_t v);
    void WriteInt(std::int32_t v);
    void WriteLong(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    // Fails for a text of more than 65535 bytes, which the count cannot hold.
    void WriteString(std::string_view text);
    void WriteBytes(std::string_view bytes);
    void WriteBuffer(std::string_view bytes) { WriteBytes(bytes); }

    std::uint8_t ReadByte();
    std::uint16_t ReadShort();
    std::int32_t ReadInt();
    std::int64_t ReadLong();
    float ReadFloat();
    double ReadDouble();
    std::string ReadString();
    std::string ReadBytes();
    std::string ReadBuffer() { return ReadBytes(); }

    // The whole content of the stream.
    std::string ToBytes();
    void Flush();
    void Close();

    bool IsReader() const { return mode_ == Mode::Reader; }
    bool IsClosed() const { return mode_ == Mode::Closed; }

private:
    enum class Mode { Writer, Reader, Closed };
    void CheckWriter() const;
    const char* Take(std::size_t n);
    template <class U>
    void PutLittle(U v);
    template <class U>
    U GetLittle();

    Mode mode_;
    std::string data_;
    std::size_t pos_ = 0;
};

}  // namespace client
