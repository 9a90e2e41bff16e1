#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/runtime/BinaryReader.h"
#include "engine/runtime/BinaryWriter.h"

using engine::BinaryReader;
using engine::BinaryReadError;
using engine::BinaryWriter;
using engine::Bytes;

TEST(BinaryReaderTest, ReadsWhatTheWriterWritesLittleEndian) {
    BinaryWriter w;
    w.Write(std::int32_t{0x01020304});
    w.Write(std::int32_t{INT_MIN});
    w.Write(0.5f);
    w.Write(true);
    w.Write(std::uint8_t{7});  // any non-zero byte reads as true
    const std::string texts[] = {"", std::string(127, 'a'), std::string(128, 'b'), "捕鱼 ChangeSpeed",
                                 std::string(20000, 'c')};
    for (const auto& t : texts) w.Write(std::string_view(t));
    const Bytes& b = w.bytes();
    EXPECT_EQ((Bytes(b.begin(), b.begin() + 4)), (Bytes{0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ((Bytes(b.begin() + 8, b.begin() + 12)), (Bytes{0x00, 0x00, 0x00, 0x3F}));

    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_EQ(r.ReadInt32(), INT_MIN);
    EXPECT_EQ(r.ReadSingle(), 0.5f);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_TRUE(r.ReadBoolean());
    for (const auto& t : texts) EXPECT_EQ(r.ReadString(), t);
    EXPECT_EQ(r.remaining(), 0u);
    EXPECT_EQ(r.position(), b.size());
}

TEST(BinaryReaderTest, LengthsUseSevenBitsAByte) {
    struct Case {
        std::uint32_t value;
        Bytes bytes;
    } cases[] = {{0, {0x00}},
                 {127, {0x7F}},
                 {128, {0x80, 0x01}},
                 {300, {0xAC, 0x02}},
                 {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}};
    for (const auto& c : cases) {
        BinaryWriter w;
        w.Write7BitEncodedInt(c.value);
        EXPECT_EQ(w.bytes(), c.bytes) << c.value;
        BinaryReader r(c.bytes);
        EXPECT_EQ(r.Read7BitEncodedInt(), c.value);
    }
}

TEST(BinaryReaderTest, FaultsAreClearErrorsNeverReadsPastTheEnd) {
    struct Case {
        const char* what;
        Bytes bytes;
        int read;  // 0 int32, 1 float, 2 bool, 3 string
        const char* message;
    } cases[] = {
        {"short int", {1, 2, 3}, 0, "cannot read an int32 at byte 0: 4 byte(s) needed, 3 left"},
        {"short float", {1}, 1, "cannot read a float32 at byte 0: 4 byte(s) needed, 1 left"},
        {"no bool", {}, 2, "cannot read a boolean at byte 0"},
        {"length past the end",
         {0x05, 'a', 'b'},
         3,
         "cannot read a string at byte 1: 5 byte(s) needed, 2 left"},
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, 3, "4294967295 byte(s) needed, 1 left"},
        {"unfinished length", {0x80, 0x80}, 3, "cannot read a 7-bit-encoded length at byte 2"},
        {"six-byte length", {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, 3, "more than 32 bits"},
        {"33-bit length", {0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, 3, "more than 32 bits"},
        {"overlong", {0x02, 0xC0, 0x80}, 3, "is not valid UTF-8"},
        {"lone continuation", {0x01, 0x80}, 3, "is not valid UTF-8"},
        {"surrogate", {0x03, 0xED, 0xA0, 0x80}, 3, "is not valid UTF-8"},
        {"cut character", {0x02, 0xE4, 0xB8}, 3, "is not valid UTF-8"},
        {"above U+10FFFF", {0x04, 0xF4, 0x90, 0x80, 0x80}, 3, "is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        BinaryReader r(c.bytes);
        try {
            switch (c.read) {
                case 0:
                    r.ReadInt32();
                    break;
                case 1:
                    r.ReadSingle();
                    break;
                case 2:
                    r.ReadBoolean();
                    break;
                default:
                    r.ReadString();
                    break;
            }
            ADD_FAILURE() << c.what << ": no error";
        } catch (const BinaryReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_LE(r.position(), c.bytes.size()) << c.what;
    }
    EXPECT_TRUE(BinaryReader::IsValidUtf8("捕鱼 \xF0\x9F\x90\x9F"));
}
