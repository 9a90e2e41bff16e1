-- ByteBuffer layouts as the scripts see them (byte arrays are Lua strings).
local ByteBuffer = LuaFramework.ByteBuffer
local Cases = {}

local function bytes(write)
    local b = ByteBuffer.New()
    write(b)
    return b:ToBytes()
end

function Cases.layouts()
    eq(bytes(function(b) b:WriteString("ab") end), "\2\0ab", "WriteString")
    eq(bytes(function(b) b:WriteFloat(1.0) end), "\63\128\0\0", "WriteFloat, big-endian")
    eq(bytes(function(b) b:WriteInt(1) end), "\1\0\0\0", "WriteInt, little-endian")
    eq(bytes(function(b) b:WriteShort(0x1234) end), "\52\18", "WriteShort")
    eq(bytes(function(b) b:WriteLong(-2) end), "\254\255\255\255\255\255\255\255", "WriteLong")
    eq(bytes(function(b) b:WriteDouble(1.0) end), "\63\240\0\0\0\0\0\0", "WriteDouble, big-endian")
    eq(bytes(function(b) b:WriteBytes("xyz") end), "\3\0\0\0xyz", "WriteBytes")
    eq(bytes(function(b) b:WriteByte(255) end), "\255", "WriteByte")

    local w = ByteBuffer.New()
    w:WriteByte(7)
    w:WriteShort(65535)
    w:WriteInt(-5)
    w:WriteLong(1234567890123)
    w:WriteFloat(2.5)
    w:WriteDouble(-0.125)
    w:WriteString("鱼")
    w:WriteBytes("\0\1\2")
    local r = ByteBuffer.New(w:ToBytes())
    eq(r:ReadByte(), 7, "ReadByte")
    eq(r:ReadShort(), 65535, "ReadShort is unsigned")
    eq(r:ReadInt(), -5, "ReadInt")
    eq(r:ReadLong(), 1234567890123, "ReadLong")
    eq(r:ReadFloat(), 2.5, "ReadFloat")
    eq(r:ReadDouble(), -0.125, "ReadDouble")
    eq(r:ReadString(), "鱼", "ReadString")
    eq(r:ReadBytes(), "\0\1\2", "ReadBytes")
    check(not pcall(r.ReadByte, r), "reading past the end fails")

    local long = ByteBuffer.New()
    long:WriteByte(1)
    check(not pcall(long.WriteString, long, string.rep("a", 65536)), "a text beyond 65535 bytes fails")
    eq(long:ToBytes(), "\1", "and writes nothing")
    check(pcall(long.WriteString, long, string.rep("a", 65535)), "65535 bytes fit")
end

return Cases
