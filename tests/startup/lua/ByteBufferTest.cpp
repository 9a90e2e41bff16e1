#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/script/LuaState.h"
#include "startup/lua/ByteBuffer.h"
#include "startup/lua/ScriptRegistration.h"

using client::ByteBuffer;

namespace {

std::string Hex(const std::string& bytes) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

TEST(ByteBufferTest, LayoutsOfEachWrite) {
    struct Case {
        const char* name;
        void (*write)(ByteBuffer&);
        const char* hex;
    } cases[] = {
        {"byte", [](ByteBuffer& b) { b.WriteByte(0xAB); }, "AB"},
        {"short", [](ByteBuffer& b) { b.WriteShort(0x1234); }, "34 12"},
        {"int 1", [](ByteBuffer& b) { b.WriteInt(1); }, "01 00 00 00"},
        {"int -2", [](ByteBuffer& b) { b.WriteInt(-2); }, "FE FF FF FF"},
        {"long", [](ByteBuffer& b) { b.WriteLong(0x0102030405060708LL); }, "08 07 06 05 04 03 02 01"},
        {"float 1", [](ByteBuffer& b) { b.WriteFloat(1.0f); }, "3F 80 00 00"},
        {"double 1", [](ByteBuffer& b) { b.WriteDouble(1.0); }, "3F F0 00 00 00 00 00 00"},
        {"string ab", [](ByteBuffer& b) { b.WriteString("ab"); }, "02 00 61 62"},
        {"bytes", [](ByteBuffer& b) { b.WriteBytes(std::string("\0\x01", 2)); }, "02 00 00 00 00 01"},
        {"buffer", [](ByteBuffer& b) { b.WriteBuffer("z"); }, "01 00 00 00 7A"},
    };
    for (const auto& c : cases) {
        ByteBuffer b;
        c.write(b);
        EXPECT_EQ(Hex(b.ToBytes()), c.hex) << c.name;
    }
}

TEST(ByteBufferTest, ReaderReadsWhatTheWriterWrote) {
    ByteBuffer w;
    w.WriteByte(7);
    w.WriteShort(65535);
    w.WriteInt(-123456);
    w.WriteLong(-9000000000LL);
    w.WriteFloat(2.5f);
    w.WriteDouble(-0.125);
    w.WriteString("h\xC3\xA9llo");
    w.WriteBytes(std::string("\0\xFF", 2));
    w.WriteString("");
    ByteBuffer r(w.ToBytes());
    EXPECT_EQ(r.ReadByte(), 7);
    EXPECT_EQ(r.ReadShort(), 65535);
    EXPECT_EQ(r.ReadInt(), -123456);
    EXPECT_EQ(r.ReadLong(), -9000000000LL);
    EXPECT_EQ(r.ReadFloat(), 2.5f);
    EXPECT_EQ(r.ReadDouble(), -0.125);
    EXPECT_EQ(r.ReadString(), "h\xC3\xA9llo");
    EXPECT_EQ(r.ReadBytes(), std::string("\0\xFF", 2));
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_THROW(r.ReadByte(), std::runtime_error);
}

TEST(ByteBufferTest, OverlongStringFailsAndLeavesTheStreamIntact) {
    ByteBuffer b;
    b.WriteString(std::string(65535, 'x'));
    EXPECT_THROW(b.WriteString(std::string(65536, 'y')), std::runtime_error);
    b.WriteByte(9);
    ByteBuffer r(b.ToBytes());
    EXPECT_EQ(r.ReadString().size(), 65535u);
    EXPECT_EQ(r.ReadByte(), 9);
}

TEST(ByteBufferTest, TruncatedInputAndMisuseFailClearly) {
    // A string count beyond the data: the read fails and the position stays.
    ByteBuffer r(
        std::string("\x05\x00"
                    "ab",
                    4));
    EXPECT_THROW(r.ReadString(), std::runtime_error);
    EXPECT_EQ(r.ReadShort(), 5);
    ByteBuffer neg(std::string("\xFF\xFF\xFF\xFF", 4));
    EXPECT_THROW(neg.ReadBytes(), std::runtime_error);

    EXPECT_THROW(r.WriteByte(1), std::runtime_error);
    ByteBuffer w;
    EXPECT_THROW(w.ReadByte(), std::runtime_error);
    w.Close();
    EXPECT_THROW(w.WriteByte(1), std::runtime_error);
    EXPECT_THROW(w.ToBytes(), std::runtime_error);
}

TEST(ByteBufferTest, ScriptsWriteAndReadThroughTheBindings) {
    engine::LuaState state;
    client::RegisterScriptBridgeScripts(state);
    auto result = state.DoString(R"(
        local B = LuaFramework.ByteBuffer
        local w = B.New()
        w:WriteString("ab") w:WriteFloat(1.0) w:WriteInt(1) w:WriteLong(-5)
        w:WriteBytes("\0\1") w:WriteDouble(0.5) w:WriteShort(513)
        local bytes = w:ToBytes()
        if bytes:sub(1, 8) ~= "\2\0ab\63\128\0\0" then return "layout: " .. bytes end
        local r = B.New(bytes)
        local ok = r:ReadString() == "ab" and r:ReadFloat() == 1.0 and r:ReadInt() == 1
            and r:ReadLong() == -5 and r:ReadBuffer() == "\0\1" and r:ReadDouble() == 0.5
            and r:ReadShort() == 513
        if not ok then return "read back" end
        local failed, err = pcall(function() r:ReadByte() end)
        if failed then return "read past the end succeeded" end
        if not tostring(err):find("past the end") then return "message: " .. tostring(err) end
        local long = pcall(function() w:WriteString(string.rep("x", 70000)) end)
        if long then return "overlong string accepted" end
        w:Close()
        return "pass"
    )");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].AsString(), "pass");
}

}  // namespace
