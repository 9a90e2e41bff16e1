#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// An RSA public key as its two numbers, unsigned big-endian. Leading zero
// bytes are allowed on input.
struct RsaPublicKey {
    Bytes modulus;
    Bytes exponent;

    // Size of the modulus in bytes (leading zero bytes not counted): the
    // length of every ciphertext under this key.
    std::size_t ModulusSize() const;
    // RSAES-PKCS1-v1_5 encryption (fresh random padding each call). Data may
    // be at most ModulusSize() - 11 bytes. Throws CryptoError.
    Bytes EncryptPkcs1(ByteSpan data) const;
    // RSASSA-PKCS1-v1_5 with SHA-256: whether signature is this key's
    // signature of data. A malformed signature is simply not valid.
    bool VerifySha256Pkcs1(ByteSpan data, ByteSpan signature) const;
    // DER encodings: SubjectPublicKeyInfo, and the bare PKCS#1 RSAPublicKey.
    Bytes ToSubjectPublicKeyInfoDer() const;
    Bytes ToRsaPublicKeyDer() const;
};

// Reads an RSA public key from DER: a SubjectPublicKeyInfo holding an RSA key,
// or a bare PKCS#1 RSAPublicKey. The numbers come back without leading zero
// bytes. Anything else, trailing bytes included, throws CryptoError.
RsaPublicKey ReadRsaPublicKeyDer(ByteSpan der);

// Shorthand for key.EncryptPkcs1(data).
Bytes RsaEncryptPkcs1(const RsaPublicKey& key, ByteSpan data);

// An RSA key pair (private key with its public half): for the loopback game
// server, tests and tools.
class RsaKeyPair {
public:
    // A new key pair; the public exponent is 65537.
    static RsaKeyPair Generate(int bits = 2048);
    // PEM: "PRIVATE KEY" (PKCS#8) or "RSA PRIVATE KEY" (PKCS#1), unencrypted.
    static RsaKeyPair FromPrivateKeyPem(std::string_view pem);
    // DER: PKCS#8 PrivateKeyInfo or PKCS#1 RSAPrivateKey.
    static RsaKeyPair FromPrivateKeyDer(ByteSpan der);
    // The key of a PEM file, or a new 2048-bit one written there readable by
    // the owner alone when the file is missing. Throws std::runtime_error.
    static RsaKeyPair LoadOrCreatePemFile(const std::string& path);

    RsaKeyPair(RsaKeyPair&&) noexcept;
    RsaKeyPair& operator=(RsaKeyPair&&) noexcept;
    ~RsaKeyPair();

    int Bits() const;
    RsaPublicKey PublicKey() const;
    // PKCS#8 PEM ("-----BEGIN PRIVATE KEY-----").
    std::string PrivateKeyPem() const;
    // PKCS#8 PrivateKeyInfo DER.
    Bytes PrivateKeyDer() const;
    // RSAES-PKCS1-v1_5 decryption; a ciphertext that does not decrypt to a
    // well-formed padding throws CryptoError.
    Bytes DecryptPkcs1(ByteSpan ciphertext) const;
    // RSASSA-PKCS1-v1_5 signature of data with SHA-256.
    Bytes SignSha256Pkcs1(ByteSpan data) const;

    struct Impl;

private:
    explicit RsaKeyPair(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
