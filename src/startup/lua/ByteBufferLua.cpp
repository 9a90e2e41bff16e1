/*
 * Publishes ByteBuffer to scripts as "LuaFramework.ByteBuffer"; the byte order, length checks and
 * mode rules all stay in the C++ class.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/lua/ByteBuffer.h"

namespace client {

void RegisterByteBufferLua(engine::LuaState& state) {
    // The constructor a script picks decides the mode for good: no argument makes a writer, a
    // string makes a reader over those bytes, even when it is empty. The three text and byte
    // writers take views, which is enough because ByteBuffer appends the bytes to its own storage
    // before returning. WriteBuffer and ReadBuffer are second names for WriteBytes and ReadBytes
    // and use the same layout.
    engine::LuaClass<ByteBuffer>(state, "LuaFramework.ByteBuffer")
        .Constructor<>()
        .Constructor<std::string>()
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WriteFloat", &ByteBuffer::WriteFloat)
        .Method("WriteDouble", &ByteBuffer::WriteDouble)
        .Method("WriteString", [](ByteBuffer& b, std::string_view s) { b.WriteString(s); })
        .Method("WriteBytes", [](ByteBuffer& b, std::string_view s) { b.WriteBytes(s); })
        .Method("WriteBuffer", [](ByteBuffer& b, std::string_view s) { b.WriteBuffer(s); })
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadFloat", &ByteBuffer::ReadFloat)
        .Method("ReadDouble", &ByteBuffer::ReadDouble)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadBytes", &ByteBuffer::ReadBytes)
        .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("Flush", &ByteBuffer::Flush)
        .Method("Close", &ByteBuffer::Close);
}

}  // namespace client
