#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/runtime/AesCbc.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/CryptoError.h"
#include "engine/runtime/DesEcb.h"
#include "engine/runtime/Hash.h"
#include "engine/runtime/Rsa.h"
#include "engine/runtime/SecureRandom.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

Bytes Hex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

Bytes Range(int from, int to, int step = 1) {
    Bytes out;
    for (int i = from; step > 0 ? i < to : i > to; i += step) out.push_back(static_cast<std::uint8_t>(i));
    return out;
}

// One key for the whole suite: 2048-bit generation takes a while.
const RsaKeyPair& TestKey() {
    static const RsaKeyPair key = RsaKeyPair::Generate(2048);
    return key;
}

}  // namespace

TEST(HashTest, KnownDigests) {
    EXPECT_EQ(Md5Hex(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5(AsBytes("abc")).size(), 16u);
    EXPECT_EQ(Sha1Hex(AsBytes("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Sha1Hex(AsBytes("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    EXPECT_EQ(Sha1(AsBytes("abc")).size(), 20u);
    EXPECT_EQ(ToHexLower(Bytes{0x00, 0x0a, 0xff}), "000aff");
}

// Files across the 8 KiB read size: empty, one byte, exactly one piece, one
// piece and a byte, and several pieces; each against the digest of its bytes.
TEST(HashTest, FileDigestReadsInPieces) {
    testsupport::TempDir dir;
    EXPECT_EQ(Md5FileHex(dir.Write("abc", "abc").string()), "900150983cd24fb0d6963f7d28e17f72");
    for (size_t size : {size_t{0}, size_t{1}, kFileReadSize, kFileReadSize + 1, 3 * kFileReadSize + 17}) {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 131 + 7) & 0xFF);
        const auto path = dir.Write("f" + std::to_string(size), content);
        EXPECT_EQ(Md5FileHex(path.string()), Md5Hex(AsBytes(content))) << size;
    }
    try {
        Md5FileHex((dir / "missing").string());
        FAIL() << "a missing file has no digest";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Md5FileHex(dir.str()), std::runtime_error) << "a folder is no file";
}

TEST(Base64Test, RoundTripsTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(c.plain)), c.encoded);
        EXPECT_EQ(ToText(Base64Decode(c.encoded)), c.plain);
    }
    Bytes all = Range(0, 256);
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(ToText(Base64Decode("Zm9v\r\nYmFy ")), "foobar");  // white space is skipped
}

TEST(Base64Test, RejectsMalformedInput) {
    for (const char* bad : {"Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm$v", "Zm=v", "Zh==", "Zm9=x"}) {
        EXPECT_THROW(Base64Decode(bad), FormatError) << bad;
    }
}

TEST(DesEcbTest, KnownAnswerAndRoundTrip) {
    // The classic single-DES worked example.
    Bytes key = Hex("133457799BBCDFF1");
    EXPECT_EQ(DesEcbEncrypt(key, Hex("0123456789ABCDEF")), Hex("85E813540F0AB405"));
    DesEcb des(key);
    Bytes plain = Range(0, 24);
    Bytes cipher = des.Encrypt(plain);
    EXPECT_EQ(cipher.size(), 24u);
    // ECB: equal blocks give equal ciphertext blocks.
    Bytes twice = des.Encrypt(Bytes(16, 0x41));
    EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + 8, twice.begin() + 8));
    EXPECT_EQ(des.Decrypt(cipher), plain);
    EXPECT_TRUE(des.Encrypt(Bytes{}).empty());
}

TEST(DesEcbTest, RejectsBadSizes) {
    EXPECT_THROW(DesEcb(Bytes(7)), CryptoError);
    EXPECT_THROW(DesEcb(Bytes(16)), CryptoError);
    DesEcb des(Bytes(8, 1));
    EXPECT_THROW(des.Encrypt(Bytes(13)), CryptoError);
    EXPECT_THROW(des.Decrypt(Bytes(9)), CryptoError);
}

TEST(AesCbcTest, PasswordKeyDerivationAndFixedVector) {
    // Key and ciphertext computed once outside this code: the key with a
    // plain SHA-1 script of the derivation, the ciphertext with
    //   printf 'fish bundle data' | openssl enc -aes-256-cbc -K <key> -iv 0f0e0d0c0b0a09080706050403020100
    Bytes salt = Range(0, 16);
    Bytes iv = Range(15, -1, -1);
    Bytes key = DerivePasswordKey("res-key", salt);
    EXPECT_EQ(ToHexLower(key), "25f6e557284a171495be8309dbc063560102490ea3e52311547a8dea5beb6106");
    Bytes expected = Hex("cc1248e5e6c70e86b98d5842685a68e6becb67ac87a30073d6c23e1c4e8ca112");
    EXPECT_EQ(Aes256CbcEncrypt(AsBytes("fish bundle data"), key, iv), expected);
    // 16 bytes of input gain a whole padding block.
    EXPECT_EQ(PasswordEncrypt(AsBytes("fish bundle data"), "res-key", salt, iv), expected);
    EXPECT_EQ(ToText(PasswordDecrypt(expected, "res-key", salt, iv)), "fish bundle data");
}

TEST(AesCbcTest, RoundTripsAndFailsOnWrongKeyOrShape) {
    Bytes salt = Range(100, 116), iv = Range(1, 17);
    for (size_t n : {1u, 15u, 16u, 17u, 1000u}) {
        Bytes data(n, 0x5a);
        Bytes enc = PasswordEncrypt(data, "pw", salt, iv);
        EXPECT_EQ(enc.size(), (n / 16 + 1) * 16);
        EXPECT_EQ(PasswordDecrypt(enc, "pw", salt, iv), data);
    }
    Bytes enc = PasswordEncrypt(AsBytes("some script text"), "right", salt, iv);
    // A wrong password fails the padding check (random keys could pass it by
    // chance with probability ~1/256; these fixed ones do not).
    EXPECT_THROW(PasswordDecrypt(enc, "wrong", salt, iv), CryptoError);
    EXPECT_THROW(PasswordDecrypt(Bytes(enc.begin(), enc.end() - 1), "right", salt, iv), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt(Bytes(3), Bytes(16), iv), CryptoError);
    EXPECT_THROW(Aes256CbcEncrypt(Bytes(3), Bytes(32), Bytes(8)), CryptoError);
}

TEST(RsaTest, Pkcs1RoundTripWithAGeneratedKey) {
    const RsaKeyPair& pair = TestKey();
    EXPECT_EQ(pair.Bits(), 2048);
    RsaPublicKey pub = pair.PublicKey();
    EXPECT_EQ(pub.ModulusSize(), 256u);
    EXPECT_EQ(pub.exponent, (Bytes{0x01, 0x00, 0x01}));
    Bytes session = SecureRandomBytes(8);
    Bytes c1 = pub.EncryptPkcs1(session);
    Bytes c2 = RsaEncryptPkcs1(pub, session);
    EXPECT_EQ(c1.size(), 256u);
    EXPECT_NE(c1, c2);  // random padding
    EXPECT_EQ(pair.DecryptPkcs1(c1), session);
    EXPECT_EQ(pair.DecryptPkcs1(c2), session);
    // A modulus given with a leading zero byte (as DER integers carry it) works alike.
    RsaPublicKey padded = pub;
    padded.modulus.insert(padded.modulus.begin(), 0);
    EXPECT_EQ(pair.DecryptPkcs1(padded.EncryptPkcs1(session)), session);
    EXPECT_THROW(pub.EncryptPkcs1(Bytes(246)), CryptoError);  // over 256 - 11 bytes
    Bytes tampered = c1;
    tampered[0] ^= 0x01;
    tampered[100] ^= 0x40;
    EXPECT_THROW(pair.DecryptPkcs1(tampered), CryptoError);
}

TEST(RsaTest, KeysExportAndReadBack) {
    const RsaKeyPair& pair = TestKey();
    RsaPublicKey pub = pair.PublicKey();
    Bytes spki = pub.ToSubjectPublicKeyInfoDer();
    EXPECT_EQ(spki[0], 0x30);
    RsaPublicKey fromSpki = ReadRsaPublicKeyDer(spki);
    EXPECT_EQ(fromSpki.modulus, pub.modulus);
    EXPECT_EQ(fromSpki.exponent, pub.exponent);
    RsaPublicKey fromPkcs1 = ReadRsaPublicKeyDer(pub.ToRsaPublicKeyDer());
    EXPECT_EQ(fromPkcs1.modulus, pub.modulus);

    std::string pem = pair.PrivateKeyPem();
    EXPECT_NE(pem.find("-----BEGIN PRIVATE KEY-----"), std::string::npos);
    Bytes session = Range(1, 9);
    EXPECT_EQ(RsaKeyPair::FromPrivateKeyPem(pem).DecryptPkcs1(pub.EncryptPkcs1(session)), session);
    EXPECT_EQ(RsaKeyPair::FromPrivateKeyDer(pair.PrivateKeyDer()).PublicKey().modulus, pub.modulus);

    Bytes trailing = spki;
    trailing.push_back(0);
    EXPECT_THROW(ReadRsaPublicKeyDer(trailing), CryptoError);
    EXPECT_THROW(ReadRsaPublicKeyDer(Bytes(spki.begin(), spki.end() - 5)), CryptoError);
    EXPECT_THROW(ReadRsaPublicKeyDer(AsBytes("not a key")), CryptoError);
    EXPECT_THROW(
        RsaKeyPair::FromPrivateKeyPem("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"),
        CryptoError);
}

TEST(SecureRandomTest, GivesFreshBytes) {
    std::set<Bytes> seen;
    for (int i = 0; i < 16; ++i) seen.insert(SecureRandomBytes(8));
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_TRUE(SecureRandomBytes(0).empty());
}
