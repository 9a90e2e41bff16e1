#include <gtest/gtest.h>

#include "engine/runtime/CryptoError.h"
#include "engine/runtime/Hash.h"
#include "engine/runtime/Rsa.h"

using engine::AsBytes;

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(engine::Sha256Hex(AsBytes("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(engine::Sha256Hex(AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

// A signature verifies only with its own key over its own bytes; whatever
// is handed in as a signature is an answer, never a failure.
TEST(RsaSignatureTest, VerifiesOnlyItsOwnKeyAndText) {
    const auto key = engine::RsaKeyPair::Generate(1024);
    const auto other = engine::RsaKeyPair::Generate(1024);
    const engine::Bytes sig = key.SignSha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"));
    EXPECT_EQ(sig.size(), 128u);
    EXPECT_EQ(key.SignSha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n")), sig)
        << "PKCS#1 v1.5 signatures are deterministic";
    EXPECT_TRUE(key.PublicKey().VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"), sig));
    EXPECT_FALSE(key.PublicKey().VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.2\n"), sig));
    EXPECT_FALSE(other.PublicKey().VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"), sig));
    engine::Bytes flipped = sig;
    flipped[5] ^= 1;
    EXPECT_FALSE(key.PublicKey().VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"), flipped));
    EXPECT_FALSE(key.PublicKey().VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"), {}));
    EXPECT_FALSE(key.PublicKey().VerifySha256Pkcs1(AsBytes("x"), engine::Bytes(300, 1)));
    // Through the DER form the client's setting holds.
    const auto reread = engine::ReadRsaPublicKeyDer(key.PublicKey().ToSubjectPublicKeyInfoDer());
    EXPECT_TRUE(reread.VerifySha256Pkcs1(AsBytes("1\n1\n1.0.0.1\n"), sig));
}
