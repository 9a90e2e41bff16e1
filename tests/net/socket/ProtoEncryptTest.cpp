/*
 * Checks the encryption of socket frames and the key material it starts from. Init makes a new
 * session key and returns the frame that carries it to the server; EncryptFrame and
 * DecryptAsSpStream then work with that key, so Init has to come first. The client settings must
 * be applied before Init, since it needs the server's public key from them. The last tests cover
 * the DER reader that parses this key and the wrapping it is stored in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/DesEcb.h"
#include "foundation/Error.h"
#include "net/socket/DerReader.h"
#include "net/socket/ProtoEncrypt.h"
#include "support/GameServerFixture.h"

using namespace client;

namespace {

// Gives an empty string when nothing is thrown, so a comparison with an expected text also fails
// if the call succeeds.
std::string ErrorText(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The first two bytes are room for the length prefix; the package after them counts up from 1.
SpStream FrameOf(int packageLength) {
    SpStream s;
    s.WriteByte(0);
    s.WriteByte(0);
    for (int i = 0; i < packageLength; ++i) s.WriteByte(static_cast<uint8_t>(i + 1));
    return s;
}

}  // namespace

// Padding is one 0x80 byte and then zeros up to a multiple of 8, and it is added even when the
// package already fills its blocks: 13 bytes become 16, 16 become 24 and 0 become 8.
TEST(ProtoEncryptTest, PaddingToWholeBlocksAndBack) {
    testsupport::GameServerFixture::ApplyClientSettings();
    ProtoEncrypt pe;
    pe.Init();
    engine::DesEcb des(pe.SessionKey());
    // package length -> ciphertext length
    for (auto [n, p] : std::vector<std::pair<int, int>>{{13, 16}, {16, 24}, {0, 8}, {7, 8}, {8, 16}}) {
        SpStream s = FrameOf(n);
        auto frame = pe.EncryptFrame(s);
        ASSERT_EQ(frame.size(), static_cast<size_t>(p + 2)) << n;
        // The length prefix is big-endian and counts the ciphertext without its own two bytes.
        EXPECT_EQ((frame[0] << 8) | frame[1], p);
        engine::Bytes plain = des.Decrypt(frame.subspan(2));
        EXPECT_EQ(plain[n], 0x80) << n;
        for (int i = n + 1; i < p; ++i) EXPECT_EQ(plain[i], 0) << n;
        auto back = pe.DecryptAsSpStream(frame.data(), 2, p);
        ASSERT_EQ(back->Length(), n);
        EXPECT_EQ(back->Position(), 0);
        for (int i = 0; i < n; ++i) EXPECT_EQ(back->Buffer()[i], i + 1);
    }
}

// The result is the index of the 0x80 marker, which is also the package length: {1, 2, 3, 4, 5,
// 0x80, 0, 0} gives 5.
TEST(ProtoEncryptTest, FindsOnlyAValidPadding) {
    struct Case {
        std::vector<uint8_t> block;
        int expected;
    };
    std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 0x80, 0, 0}, 5}, {{1, 2, 3, 4, 5, 6, 7, 0x80}, 7},
        {{0x80, 0, 0, 0, 0, 0, 0, 0}, 0}, {{1, 2, 3, 4, 5, 6, 7, 0}, -1},  // last non-zero byte is not 0x80
        {{0, 0, 0, 0, 0, 0, 0, 0}, -1},   {{1, 2, 3}, -1},                 // shorter than a block
    };
    for (auto& c : cases)
        EXPECT_EQ(ProtoEncrypt::FindPadding(c.block.data(), static_cast<int>(c.block.size())), c.expected);

    testsupport::GameServerFixture::ApplyClientSettings();
    ProtoEncrypt pe;
    pe.Init();
    engine::Bytes bad = engine::DesEcbEncrypt(pe.SessionKey(), engine::Bytes{1, 2, 3, 4, 5, 6, 7, 0});
    // A block without a valid marker gives an empty stream, while a wrong length or null data
    // throws.
    EXPECT_EQ(pe.DecryptAsSpStream(bad.data(), 0, 8)->Length(), 0);
    EXPECT_EQ(ErrorText([&] { pe.DecryptAsSpStream(bad.data(), 0, 13); }),
              "proto Encrypt : DecryptAsSpStream : len % 8 != 0 len=13");
    EXPECT_EQ(ErrorText([&] { pe.DecryptAsSpStream(nullptr, 0, 8); }),
              "proto Encrypt : DecryptAsSpStream : data == null");
}

TEST(ProtoEncryptTest, KeyFrameCarriesAFreshSessionKeyForTheServer) {
    testsupport::GameServerFixture::ApplyClientSettings();
    const auto& key = testsupport::GameServerFixture::Key();
    ProtoEncrypt pe;
    engine::Bytes first = pe.Init();
    ASSERT_EQ(first.size(), 2u + 256u);
    EXPECT_EQ((first[0] << 8) | first[1], 256);
    engine::Bytes k1 = key.DecryptPkcs1(engine::ByteSpan(first).subspan(2));
    EXPECT_EQ(k1, pe.SessionKey());

    SpStream s = FrameOf(5);
    auto f = pe.EncryptFrame(s);
    // EncryptFrame returns a view, so the bytes are copied to outlast the second Init.
    engine::Bytes frame(f.begin(), f.end());

    engine::Bytes second = pe.Init();
    engine::Bytes k2 = key.DecryptPkcs1(engine::ByteSpan(second).subspan(2));
    EXPECT_NE(k1, k2);
    // The old connection's frame does not read under the new key.
    auto back = pe.DecryptAsSpStream(frame.data(), 2, 8);
    bool same = back->Length() == 5;
    for (int i = 0; same && i < 5; ++i) same = back->Buffer()[i] == i + 1;
    EXPECT_FALSE(same);
}

TEST(ProtoEncryptTest, MissingOrBrokenKeySettingsFailInit) {
    testsupport::GameServerFixture::ApplyClientSettings();
    ProtoEncrypt pe;
    engine::Bytes junk(40, 0x42);
    EXPECT_THROW(pe.Init(&junk), Error);
    engine::Settings::SetValue(ProtoEncrypt::kServerKeySetting, "");
    EXPECT_NE(ErrorText([&] { pe.Init(); }).find("net.serverPublicKey"), std::string::npos);
    // The settings are shared static state, so they are put back; the same object then initialises
    // after its failed attempts.
    testsupport::GameServerFixture::ApplyClientSettings();
    EXPECT_NO_THROW(pe.Init());
}

TEST(DerReaderTest, Lengths) {
    auto read = [](std::vector<uint8_t> b) {
        DerByteReader r(b);
        return DerReader::DERGetNLength(r);
    };
    // Up to 0x7F the byte is the length itself. 0x81 and 0x82 announce one or two big-endian
    // length bytes, so 0x82 0x01 0x00 is 256; 0x83 and the indefinite form 0x80 are refused.
    EXPECT_EQ(read({0x7F}), 127);
    EXPECT_EQ(read({0x81, 0xC8}), 200);
    EXPECT_EQ(read({0x82, 0x01, 0x00}), 256);
    EXPECT_EQ(ErrorText([&] { read({0x83, 1, 2, 3}); }), "DERGetNLength Unexpected length");
    EXPECT_EQ(ErrorText([&] { read({0x80}); }), "DERGetNLength Unexpected length");
    EXPECT_THROW(read({0x82, 0x01}), Error);
}

TEST(DerReaderTest, ReadsTheServerKeyAndRejectsBrokenInput) {
    engine::RsaPublicKey pub = testsupport::GameServerFixture::Key().PublicKey();
    engine::Bytes der = pub.ToSubjectPublicKeyInfoDer();
    engine::RsaPublicKey read = DerReader::ReadPublicKey(der);
    // The modulus keeps its leading zero byte, as DER stores it.
    ASSERT_EQ(read.modulus.size(), 257u);
    EXPECT_EQ(read.modulus[0], 0);
    EXPECT_TRUE(std::equal(pub.modulus.begin(), pub.modulus.end(), read.modulus.end() - pub.modulus.size()));
    EXPECT_EQ(read.exponent, (engine::Bytes{0x01, 0x00, 0x01}));
    EXPECT_EQ(read.ModulusSize(), 256u);

    engine::Bytes cut(der.begin(), der.end() - 10);
    EXPECT_THROW(DerReader::ReadPublicKey(cut), Error);
    EXPECT_THROW(DerReader::ReadPublicKey(engine::Bytes{0x30, 0x00}), Error);
    engine::Bytes deep;
    // Each header claims two bytes, just enough for the next header, so sequences open inside one
    // another and reading must end in an error.
    for (int i = 0; i < 40; ++i) deep.insert(deep.end(), {0x30, 0x02});
    EXPECT_THROW(DerReader::ReadNode(deep), Error);

    // Wrapped as the settings keep it, and back.
    engine::Bytes unwrap{1, 2, 3, 4, 5, 6, 7, 8};
    engine::Bytes wrapped = ProtoEncrypt::WrapServerKey(der, unwrap);
    EXPECT_EQ(wrapped.size() % 8, 0u);
    EXPECT_EQ(ProtoEncrypt::UnwrapServerKey(wrapped, unwrap), der);
}
