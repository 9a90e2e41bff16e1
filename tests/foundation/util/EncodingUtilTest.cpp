/*
 * Checks the encoding helpers from the outside: password encryption, Base64, digests, code pages,
 * hex dumps and numbers packed two characters to a byte. The cipher takes its IV and salt from
 * process-wide settings rather than from arguments, so the fixture installs both before each test
 * and clears them after it. Round trips show that the paired calls agree with each other, while
 * fixed byte strings tie the formats to data produced elsewhere. Error cases also check the
 * exception type or part of its message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/runtime/CryptoError.h"
#include "engine/runtime/Hash.h"
#include "foundation/Error.h"
#include "foundation/util/EncodingUtil.h"

namespace client {
namespace {

using engine::Bytes;

// Cipher calls depend on the two settings installed here, so a new cipher test belongs on this
// fixture. The tests that only touch text or bytes share it without needing them.
class EncodingUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::SetValue(EncodingUtil::kIvSetting, "jKtlQ/J/Xj/Zp+cIQDYY4Q==");
        engine::Settings::SetValue(EncodingUtil::kSaltSetting, "RXhwYoMuRDbItedM9Ih0FA==");
    }
    void TearDown() override {
        // Settings outlive the test, so both are cleared here, including after a test that has
        // replaced the IV itself.
        engine::Settings::SetValue(EncodingUtil::kIvSetting, nullptr);
        engine::Settings::SetValue(EncodingUtil::kSaltSetting, nullptr);
    }
};

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST_F(EncodingUtilTest, CipherRoundTripsAndPadsWholeBlocks) {
    // The lengths sit around the 16-byte block edge. Padding adds at least one byte, so a full
    // last block gains a whole extra one: 15 bytes give 16, 16 give 32, 17 give 32 and 1000 give
    // 1008.
    for (size_t n : {1u, 15u, 16u, 17u, 1000u}) {
        Bytes data(n);
        for (size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 3);
        Bytes enc = EncodingUtil::Encrypt(data, "pw");
        EXPECT_EQ(enc.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(EncodingUtil::Decrypt(enc, "pw"), data) << n;
    }
}

// Pins the format: the key is PBKDF1(SHA-1, 100) extended by the counter
// hash, AES-256-CBC with the IV setting. Computed outside this code base.
TEST_F(EncodingUtilTest, CipherMatchesTheContentFormat) {
    // The 13 bytes of text fit one padded block, hence the 32 hex digits. A change to the key
    // derivation, the IV or the padding changes them and would make stored content unreadable,
    // even though the round-trip test still passed.
    Bytes enc = EncodingUtil::Encrypt(B("fish shooting"), "TZw1G4SYHledHc2Y1jj9+T");
    EXPECT_EQ(engine::ToHexLower(enc), "6d2f352c24c87a935720f60c86872231");
    EXPECT_EQ(EncodingUtil::DecryptString(EncodingUtil::EncryptString("鱼 fish", "k"), "k"), "鱼 fish");
}

TEST_F(EncodingUtilTest, CipherErrors) {
    // Text, IV and passwords are fixed, so the wrong-key outcome repeats on every run. A wrong key
    // can by chance leave valid-looking padding, roughly once in 256, so other strings here could
    // decrypt to garbage without an error.
    Bytes enc = EncodingUtil::Encrypt(B("some bundle bytes"), "right");
    // A wrong password fails the padding check with a cipher error naming it.
    try {
        EncodingUtil::Decrypt(enc, "wrong");
        ADD_FAILURE() << "no error";
    } catch (const engine::CryptoError& e) {
        EXPECT_NE(std::string(e.what()).find("wrong key"), std::string::npos) << e.what();
    }
    // Not a whole number of blocks.
    EXPECT_THROW(EncodingUtil::Decrypt(Bytes(5, 1), "right"), engine::CryptoError);
    // Empty data needs no password; empty passwords are refused otherwise.
    EXPECT_TRUE(EncodingUtil::Encrypt({}, "").empty());
    EXPECT_TRUE(EncodingUtil::Decrypt({}, "").empty());
    EXPECT_THROW(EncodingUtil::Encrypt(B("x"), ""), Error);
    EXPECT_THROW(EncodingUtil::Decrypt(enc, ""), Error);
}

TEST_F(EncodingUtilTest, CipherSettingsMustBeThere) {
    engine::Settings::SetValue(EncodingUtil::kIvSetting, nullptr);
    try {
        EncodingUtil::Encrypt(B("x"), "pw");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("resources.cipherIv"), std::string::npos) << e.what();
    }
    engine::Settings::SetValue(EncodingUtil::kIvSetting, "AAAA");  // 3 bytes
    EXPECT_THROW(EncodingUtil::Encrypt(B("x"), "pw"), Error);
}

TEST_F(EncodingUtilTest, TextAndDigests) {
    EXPECT_EQ(EncodingUtil::ToBase64("hello"), "aGVsbG8=");
    EXPECT_EQ(EncodingUtil::FromBase64("5L2g5aW9"), "你好");
    EXPECT_ANY_THROW(EncodingUtil::FromBase64("not base64!"));
    // Three rounds, as the stored refresh token.
    std::string t = "token";
    // Each round works on the text of the one before and lengthens it: 5 characters become 8, then
    // 12, then 16. Decoding must run the same number of times.
    for (int i = 0; i < 3; ++i) t = EncodingUtil::ToBase64(t);
    for (int i = 0; i < 3; ++i) t = EncodingUtil::FromBase64(t);
    EXPECT_EQ(t, "token");

    EXPECT_EQ(engine::ToHexLower(EncodingUtil::Md5(B("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::ToHexLower(EncodingUtil::Sha1(B("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");

    // The same encoding is chosen once by its code page number and once by name, and both must
    // agree on the bytes.
    Bytes gbk = EncodingUtil::GetBytes("中", 936);
    EXPECT_EQ(gbk, (Bytes{0xD6, 0xD0}));
    EXPECT_EQ(EncodingUtil::GetString(gbk, "gbk"), "中");
    EXPECT_EQ(EncodingUtil::GetUtf8String(EncodingUtil::GetUtf8Bytes("中")), "中");
    EXPECT_ANY_THROW(EncodingUtil::GetBytes("x", 12345678));
}

TEST_F(EncodingUtilTest, HexDumps) {
    EXPECT_EQ(EncodingUtil::ToHexString(Bytes{0x0A, 0x1B, 0xFF}), "0A 1B FF");
    EXPECT_EQ(EncodingUtil::ToHexString(Bytes{0x00}), "00");
    EXPECT_EQ(EncodingUtil::ToHexString(Bytes{}), "");
    // A given separator is followed by a space. The brackets belong to a non-empty dump, so empty
    // input yields an empty string and not "[]".
    EXPECT_EQ(EncodingUtil::ToHexString(Bytes{0x0A, 0x1B}, ",", "[", "]"), "[0A, 1B]");
    EXPECT_EQ(EncodingUtil::ToHexString(Bytes{}, ",", "[", "]"), "");
}

TEST_F(EncodingUtilTest, PackedNumbers) {
    struct Case {
        const char* text;
        Bytes packed;
    };
    // Each character becomes one nibble, high half first: '1' is 1, '.' is B and '5' is 5, so
    // "1.5" is 1B 5 and a zero nibble fills the last byte. The digit '0' is packed as A, which
    // keeps it distinct from that filler.
    for (const Case& c : {Case{"1.5", {0x1B, 0x50}}, Case{"-2E3", {0xC2, 0xE3}}, Case{"7", {0x70}},
                          Case{"0 +", {0xAF, 0xD0}}}) {
        auto p = EncodingUtil::PackNumberString(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(*p, c.packed) << c.text;
    }
    // Empty text gives no value, whereas a character outside the set throws.
    EXPECT_FALSE(EncodingUtil::PackNumberString(""));
    try {
        EncodingUtil::PackNumberString("1x");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "invalid char in packing float number string");
    }
    EXPECT_EQ(EncodingUtil::PackNibble('\0'), 0);
    EXPECT_EQ(EncodingUtil::PackNibble(' '), 15);
    EXPECT_EQ(EncodingUtil::PackNibble('0'), 10);
    EXPECT_EQ(EncodingUtil::UnpackByteChars(0x1B), (std::pair<char, char>{'1', '.'}));
    EXPECT_EQ(EncodingUtil::UnpackByteText(0x9A), "90");
    EXPECT_EQ(EncodingUtil::UnpackByteText(0x15), "15");
    // The high nibble 0 unpacks to a NUL character, so the length 2 must be given or the string
    // would end at once. The literal is split because "\05" would be read as a single octal
    // escape.
    EXPECT_EQ(EncodingUtil::UnpackByteText(0x05), std::string("\0"
                                                              "5",
                                                              2));
    EXPECT_THROW(EncodingUtil::UnpackByteText(160), std::out_of_range);
}

}  // namespace
}  // namespace client
